#include "words/span_holidays.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/official_calendar.h"
#include "form/figure_agreement.h"

namespace quendal {

namespace {

// A span longer than a year gets a summary: more dates than a year's are not read.
constexpr std::int64_t longestListedSpan = 366;

// A run of days off of one holiday period inside the span, or (name empty,
// first == last) a make-up working day.
struct SpanEntry {
    std::string_view holiday;
    CalendarDay first;
    CalendarDay last;
};

std::optional<std::int64_t> dayNumberOf(int year, int month, int day)
{
    const auto value = dateFromParts({static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                      static_cast<std::uint16_t>(day), 0, 0, 0});
    return value ? std::optional<std::int64_t>(static_cast<std::int64_t>(*value)) : std::nullopt;
}

// The days off and make-up days of first..last, in date order. Only the
// years the calendar covers are walked: outside them no day is either.
std::vector<SpanEntry> spanEntries(std::int64_t first, std::int64_t last)
{
    const std::int64_t from = std::max(first, dayNumberOf(firstCoveredYear(), 1, 1).value_or(first));
    const std::int64_t to = std::min(last, dayNumberOf(lastCoveredYear(), 12, 31).value_or(last));
    std::vector<SpanEntry> entries;
    for (std::int64_t number = from; number <= to; ++number) {
        const auto day = calendarDay(static_cast<DateValue>(number));
        const auto status = day ? officialDayStatus(day->parts) : std::nullopt;
        if (!status) {
            continue;
        }
        if (status->kind == DayKind::makeupWorkday) {
            entries.push_back({{}, *day, *day});
        } else if (status->kind == DayKind::statutoryHoliday) {
            SpanEntry* open = entries.empty() ? nullptr : &entries.back();
            if (open && open->holiday == status->holiday && open->last.dayNumber + 1 == number) {
                open->last = *day;
            } else {
                entries.push_back({status->holiday, *day, *day});
            }
        }
    }
    return entries;
}

// "10月1日", or "2026年1月1日" when the year is not the one the reader has
// in mind from the dates before; `shownYear` follows what was written.
std::string dayText(const DateParts& day, int& shownYear)
{
    const std::string monthDay = monthDayName(day);
    if (day.year == shownYear) {
        return monthDay;
    }
    shownYear = day.year;
    return std::to_string(day.year) + "年" + monthDay;
}

// "10月1日至7日", "1月28日至2月4日", "12月30日至2019年1月1日": the last day
// says only what differs from the first.
std::string rangeText(const DateParts& first, const DateParts& last, int& shownYear)
{
    const std::string text = dayText(first, shownYear);
    if (first == last) {
        return text;
    }
    if (first.year != last.year) {
        return text + "至" + dayText(last, shownYear);
    }
    if (first.month != last.month) {
        return text + "至" + monthDayName(last);
    }
    return text + "至" + std::to_string(last.day) + "日";
}

std::string entryText(const SpanEntry& entry, int& shownYear)
{
    if (entry.holiday.empty()) {
        return dayText(entry.first.parts, shownYear) + "（" + weekdayName(entry.first.dayNumber) + "）上班";
    }
    return std::string(entry.holiday) + " " + rangeText(entry.first.parts, entry.last.parts, shownYear) +
           "放假";
}

// Dates in order, each year written where it starts: none when the span lies
// in one year, as the dates beside the line already say which.
std::string listText(const std::vector<SpanEntry>& entries, int spanFirstYear, int spanLastYear)
{
    int shownYear = spanFirstYear == spanLastYear ? spanFirstYear : 0;
    std::string text;
    for (const SpanEntry& entry : entries) {
        text += (text.empty() ? "" : "；") + entryText(entry, shownYear);
    }
    return text;
}

std::string summaryText(const std::vector<SpanEntry>& entries)
{
    std::int64_t periods = 0;
    std::int64_t daysOff = 0;
    std::int64_t workedDays = 0;
    for (const SpanEntry& entry : entries) {
        if (entry.holiday.empty()) {
            ++workedDays;
        } else {
            ++periods;
            daysOff += entry.last.dayNumber - entry.first.dayNumber + 1;
        }
    }
    std::string text = "其间";
    if (periods > 0) {
        text += "放假 " + std::to_string(periods) + " 个假期共 " + std::to_string(daysOff) + " 天";
    }
    if (workedDays > 0) {
        text += (periods > 0 ? "，" : "") + std::string("调休上班 ") + std::to_string(workedDays) + " 天";
    }
    return text;
}

}  // namespace

std::string spanHolidaysLine(DateValue start, DateValue end)
{
    const auto first = calendarDay(start);
    const auto last = calendarDay(end);
    if (!first || !last) {
        return {};
    }
    // None when the end is before the start.
    const std::vector<SpanEntry> entries = spanEntries(first->dayNumber, last->dayNumber);
    if (entries.empty()) {
        return {};
    }
    if (last->dayNumber - first->dayNumber + 1 > longestListedSpan) {
        return "节假日：" + summaryText(entries);
    }
    return "节假日：" + listText(entries, first->parts.year, last->parts.year);
}

std::string formHolidaysLine(const CalculatorForm& form)
{
    if (!figuresAgree(form)) {
        return {};
    }
    return spanHolidaysLine(form.startDate(), form.endDate());
}

}  // namespace quendal
