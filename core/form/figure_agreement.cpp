#include "form/figure_agreement.h"

#include "calendar/calendar_day.h"
#include "text/number_text.h"

namespace quendal {

namespace {

// Compared as the calculator writes the figure; any span of the calendar
// ([-3615899, 3615899] days) fits in 32 bits.
bool writtenAs(const Text& figureText, std::int64_t figure)
{
    return figureText == integerToText(static_cast<std::int32_t>(figure));
}

}  // namespace

bool figureAgrees(DateValue start, DateValue end, const Text& figureText, std::int64_t extraDays)
{
    const auto days = calendarDaysBetween(start, end);
    return days && writtenAs(figureText, *days + extraDays);
}

bool figuresAgree(const CalculatorForm& form)
{
    const auto days = calendarDaysBetween(form.startDate(), form.endDate());
    return days && *days >= 0 && writtenAs(form.durationText(), *days + 1) &&
           writtenAs(form.intervalText(), *days);
}

}  // namespace quendal
