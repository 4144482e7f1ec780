#include "working_days.h"

#include "date_value.h"
#include "explanations.h"
#include "figure_agreement.h"
#include "official_calendar.h"

namespace quendal {

std::optional<SpanWorkdays> spanWorkdays(DateValue start, DateValue end)
{
    // Compared as calendar days: a later time of day on the start's day than
    // on the completion's does not make the span empty.
    const auto days = calendarDaysBetween(start, end);
    const auto first = partsFromDate(start);
    const auto last = partsFromDate(end);
    if (!days || *days < 0 || !first || !last) {
        return std::nullopt;
    }
    const auto count = workdaysInSpan(*first, *last);
    if (!count) {
        return std::nullopt;
    }
    return SpanWorkdays{count->workdays, uncoveredYearsNote(count->uncovered)};
}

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
