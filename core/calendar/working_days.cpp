#include "calendar/working_days.h"

#include "calendar/calendar_day.h"
#include "calendar/official_calendar.h"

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

}  // namespace quendal
