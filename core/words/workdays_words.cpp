#include "words/workdays_words.h"

#include "form/figure_agreement.h"

namespace quendal {

std::optional<SpanWorkdays> formWorkdays(const CalculatorForm& form)
{
    if (!figuresAgree(form)) {
        return std::nullopt;
    }
    return spanWorkdays(form.startDate(), form.endDate());
}

std::string workdaysAmount(const SpanWorkdays& days)
{
    std::string amount = std::to_string(days.count) + " 天";
    if (!days.uncoveredNote.empty()) {
        amount += "（" + days.uncoveredNote + "）";
    }
    return amount;
}

std::string workdaysPhrase(const SpanWorkdays& days)
{
    return "其中工作日 " + workdaysAmount(days);
}

std::string workdaysLine(const CalculatorForm& form)
{
    const auto days = formWorkdays(form);
    if (!days) {
        return {};
    }
    return "工期 " + fromGbk(form.durationText()) + " 天，" + workdaysPhrase(*days);
}

}  // namespace quendal
