#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calendar/date_value.h"

namespace quendal {

// A date as a date box shows it: its calendar day, the time of day left out.
struct CalendarDay {
    DateParts parts;         // time of day zero
    std::int64_t dayNumber;  // 0 = 1899-12-30, negative before
};

// Empty when the date is off the calendar.
std::optional<CalendarDay> calendarDay(DateValue date);

// The completion's calendar day minus the start's, as the two boxes show
// them (times of day left out); empty when either is off the calendar.
std::optional<std::int64_t> calendarDaysBetween(DateValue start, DateValue end);

// 0 = Monday .. 4 = Friday, 5 = Saturday, 6 = Sunday. Day 0, 1899-12-30,
// was a Saturday; the calendar is proleptic Gregorian throughout, so the
// week runs on unbroken into the past.
constexpr int daysSinceMonday(std::int64_t dayNumber)
{
    return static_cast<int>(((dayNumber % 7) + 7 + 5) % 7);
}

// "星期日" to "星期六" for a day number.
const char* weekdayName(std::int64_t dayNumber);

// The calendar day a date box shows, in UTF-8: "2026年12月11日" and "星期五".
struct DayNames {
    std::string date;
    std::string weekday;
};

// Empty when the date is off the calendar.
std::optional<DayNames> dayNames(DateValue date);

// "2月15日": a day within a year known from elsewhere.
std::string monthDayName(const DateParts& day);

}  // namespace quendal
