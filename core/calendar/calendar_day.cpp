/*
 * Reduces a date to the calendar day a date box shows. calendarDay drops the time of day via
 * partsFromDate and rebuilds midnight with dateFromParts to get a whole day number.
 * calendarDaysBetween and dayNames build on that, and weekdayName indexes by daysSinceMonday.
 */
#include "calendar/calendar_day.h"

#include <cstdio>

namespace quendal {

std::optional<CalendarDay> calendarDay(DateValue date)
{
    const auto parts = partsFromDate(date);
    if (!parts) {
        return std::nullopt;
    }
    // Zeroing the time makes the two day numbers differ by whole days. For example, 06:00 on each
    // of two days, one on each side of day 0, still gives a difference of exactly one.
    const DateParts dayOnly{parts->year, parts->month, parts->day, 0, 0, 0};
    // Midnight of a calendar day is a whole day number on both sides of day 0.
    const auto midnight = dateFromParts(dayOnly);
    if (!midnight) {
        return std::nullopt;
    }
    return CalendarDay{dayOnly, static_cast<std::int64_t>(*midnight)};
}

std::optional<std::int64_t> calendarDaysBetween(DateValue start, DateValue end)
{
    const auto first = calendarDay(start);
    const auto last = calendarDay(end);
    if (!first || !last) {
        return std::nullopt;
    }
    return last->dayNumber - first->dayNumber;
}

const char* weekdayName(std::int64_t dayNumber)
{
    static const char* const names[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    // Day 0 gives daysSinceMonday 5, so names[5], Saturday.
    return names[daysSinceMonday(dayNumber)];
}

std::optional<DayNames> dayNames(DateValue date)
{
    const auto day = calendarDay(date);
    if (!day) {
        return std::nullopt;
    }
    char buffer[48];  // room for any three uint16 fields
    std::snprintf(buffer, sizeof buffer, "%04u年%u月%u日", static_cast<unsigned>(day->parts.year),
                  static_cast<unsigned>(day->parts.month), static_cast<unsigned>(day->parts.day));
    return DayNames{buffer, weekdayName(day->dayNumber)};
}

std::string monthDayName(const DateParts& day)
{
    return std::to_string(day.month) + "月" + std::to_string(day.day) + "日";
}

}  // namespace quendal
