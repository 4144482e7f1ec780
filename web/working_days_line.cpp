#include "working_days_line.h"

#include "words/workdays_words.h"

namespace quendal {

WorkingDaysLine::WorkingDaysLine() : element_(dom::byId("workdays")) {}

void WorkingDaysLine::show(const CalculatorForm& form)
{
    std::string line = workdaysLine(form);
    if (line == shown_) {
        return;
    }
    shown_ = std::move(line);
    element_.set("textContent", shown_);
    element_.set("hidden", shown_.empty());
}

}  // namespace quendal
