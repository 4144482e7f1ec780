#include "words/month_grid.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "calendar/calendar_day.h"
#include "calendar/months.h"
#include "calendar/official_calendar.h"

namespace quendal {

namespace {

// The calendar day of parts as one number in date order; times of day left out.
int dayKey(const DateParts& parts)
{
    return parts.year * 10000 + parts.month * 100 + parts.day;
}

// Counted forward the day found lies after the 起算日, counted back before it.
bool countsForward(const PeriodDays& days)
{
    return dayKey(days.found) > dayKey(days.from);
}

std::optional<DayStatus> statusOf(std::int64_t dayNumber)
{
    const auto parts = partsFromDate(static_cast<DateValue>(dayNumber));
    return parts ? officialDayStatus(*parts) : std::nullopt;
}

std::string roleOf(const DateParts& parts, const PeriodDays& days)
{
    const int key = dayKey(parts);
    const bool forward = countsForward(days);
    if (key == dayKey(days.from)) {
        return "起算日";
    }
    if (key == dayKey(days.found)) {
        return forward ? "最后一日" : "最迟一日";
    }
    if (days.moved && key == dayKey(*days.moved)) {
        return forward ? "延至" : "最迟工作日";
    }
    return {};
}

GridDay gridDay(const CalendarDay& day, const PeriodDays& days)
{
    GridDay cell;
    cell.day = day.parts.day;
    cell.weekend = daysSinceMonday(day.dayNumber) >= 5;
    cell.label = monthDayName(day.parts) + "，" + weekdayName(day.dayNumber);
    const auto status = officialDayStatus(day.parts);
    if (status && status->kind == DayKind::statutoryHoliday) {
        cell.mark = DayMark::dayOff;
        cell.markText = "休";
        cell.label += "，" + std::string(status->holiday) + "，休";
        // A period's name stands once, on its first day off.
        const auto before = statusOf(day.dayNumber - 1);
        if (!before || before->kind != DayKind::statutoryHoliday || before->holiday != status->holiday) {
            cell.holiday = status->holiday;
        }
    } else if (status && status->kind == DayKind::makeupWorkday) {
        cell.mark = DayMark::makeupWorkday;
        cell.markText = "班";
        cell.label += "，班";
    }
    cell.role = roleOf(day.parts, days);
    if (!cell.role.empty()) {
        cell.label += "，" + cell.role;
    }
    return cell;
}

// Whether the day found lies strictly within two months of the 起算日, so
// that both fit in view.
bool shorterThanTwoMonths(const PeriodDays& days)
{
    const bool forward = countsForward(days);
    const auto bound = correspondingDay(days.from, forward ? 2 : -2);
    if (!bound) {
        return true;  // two months on lie off the calendar, past any day found
    }
    return forward ? dayKey(days.found) < dayKey(*bound) : dayKey(days.found) > dayKey(*bound);
}

}  // namespace

const std::array<const char*, 7>& gridWeekdayHeads()
{
    static const std::array<const char*, 7> heads{"一", "二", "三", "四", "五", "六", "日"};
    return heads;
}

const std::array<const char*, 7>& gridWeekdayNames()
{
    static const std::array<const char*, 7> names{"星期一", "星期二", "星期三", "星期四",
                                                  "星期五", "星期六", "星期日"};
    return names;
}

MonthGrid monthGrid(int year, int month, const PeriodDays& days)
{
    MonthGrid grid;
    grid.year = year;
    grid.month = month;
    char caption[32];  // room for any two ints
    // Four-digit years, as the date boxes write them.
    std::snprintf(caption, sizeof caption, "%04d年%d月", year, month);
    grid.caption = caption;
    if (year < 100 || year > 9999 || month < 1 || month > 12) {
        return grid;  // off the calendar: no weeks
    }
    const auto firstValue =
        dateFromParts({static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), 1, 0, 0, 0});
    const auto first = firstValue ? calendarDay(*firstValue) : std::nullopt;
    if (!first) {
        return grid;
    }
    const int lead = daysSinceMonday(first->dayNumber);  // empty cells before the 1st, [0, 6]
    const int length = daysInMonth(year, month);
    grid.weeks.resize(static_cast<std::size_t>((lead + length + 6) / 7));
    for (int day = 1; day <= length; ++day) {
        const int cell = lead + day - 1;
        const CalendarDay calendar{{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                    static_cast<std::uint16_t>(day), 0, 0, 0},
                                   first->dayNumber + day - 1};
        grid.weeks[static_cast<std::size_t>(cell / 7)][static_cast<std::size_t>(cell % 7)] =
            gridDay(calendar, days);
    }
    return grid;
}

std::vector<MonthGrid> periodMonthGrids(const PeriodDays& days)
{
    std::vector<std::pair<int, int>> months{{days.found.year, days.found.month}};
    if (days.moved) {
        months.emplace_back(days.moved->year, days.moved->month);
    }
    if (shorterThanTwoMonths(days)) {
        months.emplace_back(days.from.year, days.from.month);
    }
    std::sort(months.begin(), months.end());
    months.erase(std::unique(months.begin(), months.end()), months.end());
    std::vector<MonthGrid> grids;
    grids.reserve(months.size());
    for (const auto& [year, month] : months) {
        grids.push_back(monthGrid(year, month, days));
    }
    return grids;
}

}  // namespace quendal
