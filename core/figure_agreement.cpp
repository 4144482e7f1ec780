#include "figure_agreement.h"

#include "explanations.h"
#include "number_text.h"

namespace quendal {

bool figureAgrees(DateValue start, DateValue end, const Text& figureText, std::int64_t extraDays)
{
    const auto days = calendarDaysBetween(start, end);  // [-3615899, 3615899] when present
    // Any span of the calendar fits in 32 bits.
    return days && figureText == integerToText(static_cast<std::int32_t>(*days + extraDays));
}

bool figuresAgree(const CalculatorForm& form)
{
    const DateValue start = form.startDate();
    const DateValue end = form.endDate();
    const auto days = calendarDaysBetween(start, end);
    return days && *days >= 0 && figureAgrees(start, end, form.durationText(), 1) &&
           figureAgrees(start, end, form.intervalText(), 0);
}

}  // namespace quendal
