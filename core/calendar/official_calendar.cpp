#include "calendar/official_calendar.h"

#include <algorithm>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/holiday_table.h"

namespace quendal {

namespace {

// Whole days since 1899-12-30, DateValue's day numbers.
constexpr std::int32_t firstDay = -657434;  // 0100-01-01
constexpr std::int32_t lastDay = 2958465;   // 9999-12-31

std::optional<std::int32_t> dayNumber(const DateParts& day)
{
    if (day.year < 100) {
        return std::nullopt;
    }
    const auto value = dateFromParts({day.year, day.month, day.day, 0, 0, 0});
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);  // [firstDay, lastDay], a whole day
}

DateParts dayParts(std::int32_t number)
{
    return partsFromDate(static_cast<DateValue>(number)).value_or(DateParts{});
}

bool isWeekend(std::int32_t number)
{
    return daysSinceMonday(number) >= 5;
}

// The Monday on or before the calendar's first day, so that whole weeks
// counted from it start on a Monday.
constexpr std::int32_t weekAnchor = firstDay - daysSinceMonday(firstDay);

// Mondays to Fridays from weekAnchor up to, not including, `day`.
std::int32_t weekdaysBefore(std::int32_t day)
{
    const std::int32_t elapsed = day - weekAnchor;  // [4, 3615904]
    return elapsed / 7 * 5 + std::min(elapsed % 7, 5);
}

// The table's days as day numbers, with the running sum of what each does to
// the count of working days: a weekday off takes one away, a weekend day
// worked adds one, a weekend day inside a holiday period changes nothing.
struct CalendarIndex {
    std::vector<std::int32_t> days;        // ascending
    std::vector<std::int32_t> gainBefore;  // [i]: the sum over days[0..i-1]; days.size() + 1 entries
};

CalendarIndex buildIndex()
{
    const HolidayTable& table = holidayTable();
    CalendarIndex index;
    index.days.reserve(table.dayCount);
    index.gainBefore.reserve(table.dayCount + 1);
    index.gainBefore.push_back(0);
    for (std::size_t i = 0; i < table.dayCount; ++i) {
        const HolidayTableDay& entry = table.days[i];
        const std::int32_t number = dayNumber({entry.year, entry.month, entry.day, 0, 0, 0}).value_or(0);
        int gain = 0;
        if (!entry.dayOff) {
            gain = 1;
        } else if (!isWeekend(number)) {
            gain = -1;
        }
        index.days.push_back(number);
        index.gainBefore.push_back(index.gainBefore.back() + gain);
    }
    return index;
}

const CalendarIndex& calendarIndex()
{
    static const CalendarIndex index = buildIndex();
    return index;
}

// The table's net change to the working days before `day`.
std::int32_t gainBefore(std::int32_t day)
{
    const CalendarIndex& index = calendarIndex();
    const auto position = std::lower_bound(index.days.begin(), index.days.end(), day) - index.days.begin();
    return index.gainBefore[static_cast<std::size_t>(position)];
}

// Working days among first..last, both counted, first <= last + 1.
std::int32_t countWorkdays(std::int32_t first, std::int32_t last)
{
    return weekdaysBefore(last + 1) - weekdaysBefore(first) + gainBefore(last + 1) - gainBefore(first);
}

UncoveredYears uncoveredBetween(int firstYear, int lastYear)
{
    const HolidayTable& table = holidayTable();
    UncoveredYears years;
    if (firstYear < table.firstYear) {
        years.before = std::make_pair(firstYear, std::min(lastYear, table.firstYear - 1));
    }
    if (lastYear > table.lastYear) {
        years.after = std::make_pair(std::max(firstYear, table.lastYear + 1), lastYear);
    }
    return years;
}

std::string yearsText(const std::pair<int, int>& years)
{
    const std::string first = std::to_string(years.first);
    return years.first == years.second ? first + " 年" : first + "—" + std::to_string(years.second) + " 年";
}

}  // namespace

int firstCoveredYear()
{
    return holidayTable().firstYear;
}

int lastCoveredYear()
{
    return holidayTable().lastYear;
}

std::optional<DayStatus> officialDayStatus(const DateParts& day)
{
    const auto number = dayNumber(day);
    if (!number) {
        return std::nullopt;
    }
    const HolidayTable& table = holidayTable();
    const bool covered = day.year >= table.firstYear && day.year <= table.lastYear;
    const CalendarIndex& index = calendarIndex();
    const auto found = std::lower_bound(index.days.begin(), index.days.end(), *number);
    if (found != index.days.end() && *found == *number) {
        const HolidayTableDay& entry = table.days[static_cast<std::size_t>(found - index.days.begin())];
        return DayStatus{entry.dayOff ? DayKind::statutoryHoliday : DayKind::makeupWorkday,
                         table.periods[entry.period], covered};
    }
    return DayStatus{isWeekend(*number) ? DayKind::weekend : DayKind::workday, {}, covered};
}

std::optional<WorkdayCount> workdaysInSpan(const DateParts& first, const DateParts& last)
{
    const auto from = dayNumber(first);
    const auto to = dayNumber(last);
    if (!from || !to) {
        return std::nullopt;
    }
    if (*to < *from) {
        return WorkdayCount{0, {}};
    }
    return WorkdayCount{countWorkdays(*from, *to), uncoveredBetween(first.year, last.year)};
}

std::optional<NthWorkday> nthWorkdayAfter(const DateParts& from, std::int32_t n)
{
    const auto start = dayNumber(from);
    if (!start || n < 1 || *start == lastDay) {
        return std::nullopt;
    }
    const std::int32_t first = *start + 1;
    if (countWorkdays(first, lastDay) < n) {
        return std::nullopt;
    }
    // The count from `first` grows by one on each working day, so the first
    // day where it reaches n is the n-th working day: found by halving.
    std::int32_t low = first;
    std::int32_t high = lastDay;
    while (low < high) {
        const std::int32_t middle = low + (high - low) / 2;
        if (countWorkdays(first, middle) >= n) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const DateParts day = dayParts(low);
    return NthWorkday{day, uncoveredBetween(dayParts(first).year, day.year)};
}

std::optional<NthWorkday> nthWorkdayBefore(const DateParts& from, std::int32_t n)
{
    const auto end = dayNumber(from);
    if (!end || n < 1 || *end == firstDay) {
        return std::nullopt;
    }
    const std::int32_t last = *end - 1;
    if (countWorkdays(firstDay, last) < n) {
        return std::nullopt;
    }
    // The count up to `last` grows by one on each working day going back, so
    // the latest day where it reaches n is the n-th working day before.
    std::int32_t low = firstDay;
    std::int32_t high = last;
    while (low < high) {
        const std::int32_t middle = high - (high - low) / 2;  // (low, high]
        if (countWorkdays(middle, last) >= n) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    const DateParts day = dayParts(low);
    return NthWorkday{day, uncoveredBetween(day.year, dayParts(last).year)};
}

std::string uncoveredYearsNote(const UncoveredYears& years)
{
    const std::string deducted = "：只扣除了周末";
    if (years.before && years.after) {
        return yearsText(*years.before) + "的节假日安排未收录，" + yearsText(*years.after) + "的尚未收录" + deducted;
    }
    if (years.before) {
        return yearsText(*years.before) + "的节假日安排未收录" + deducted;
    }
    if (years.after) {
        return yearsText(*years.after) + "的节假日安排尚未收录" + deducted;
    }
    return {};
}

std::string coveredYearsText()
{
    return "工作日按国务院办公厅每年发布的节假日安排计算，已收录 " +
           yearsText({firstCoveredYear(), lastCoveredYear()}) + "。";
}

}  // namespace quendal
