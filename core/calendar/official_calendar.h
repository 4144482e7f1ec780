#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calendar/date_value.h"

namespace quendal {

// Mainland China's official calendar: which days are worked, as each year's
// State Council notice (国务院办公厅关于某年部分节假日安排的通知) sets them.
// The table covers firstCoveredYear() to lastCoveredYear(); a day outside
// them is classed by its weekday alone and says so, never silently.
// Days are calendar days: the time of day in DateParts is ignored.

enum class DayKind {
    workday,           // 工作日: Monday to Friday, not a holiday
    weekend,           // 周末: Saturday or Sunday, not a holiday or a make-up day
    statutoryHoliday,  // 法定节假日: a day off of a holiday period, weekends inside it included
    makeupWorkday,     // 调休上班日: a Saturday or Sunday made a working day
};

struct DayStatus {
    DayKind kind;
    std::string_view holiday;  // UTF-8 name of the holiday period ("春节") that a day
                               // off or a make-up day belongs to, else empty
    bool yearCovered;          // false: the kind comes from the weekday alone
};

int firstCoveredYear();
int lastCoveredYear();

// Empty for a day off the calendar (before 0100-01-01, after 9999-12-31).
std::optional<DayStatus> officialDayStatus(const DateParts& day);

// The years of a span that the table does not cover, for the note beside a
// count; empty when it covers them all.
struct UncoveredYears {
    std::optional<std::pair<int, int>> before;  // first and last year before the table
    std::optional<std::pair<int, int>> after;   // first and last year after it
    bool any() const { return before || after; }
};

struct WorkdayCount {
    std::int32_t workdays;  // [0, 3652059]
    UncoveredYears uncovered;
};

// The working days among first..last, both counted; zero days when last is
// before first. Computed from whole weeks and the table's running sums, not
// by walking the span.
// Empty when either day is off the calendar.
std::optional<WorkdayCount> workdaysInSpan(const DateParts& first, const DateParts& last);

struct NthWorkday {
    DateParts day;  // time of day zero
    UncoveredYears uncovered;  // of the span from the day after `from` to `day`
};

// The n-th working day after `from` (`from` itself not counted), n >= 1,
// found by halving the span with that count.
// Empty when n < 1, when `from` is off the calendar, or when it would fall
// after 9999-12-31.
std::optional<NthWorkday> nthWorkdayAfter(const DateParts& from, std::int32_t n);

// The n-th working day before `from` (`from` itself not counted, nor any day
// after it), n >= 1: counting back, the latest day that leaves n working
// days before `from`. Empty when n < 1, when `from` is off the calendar, or
// when it would fall before 0100-01-01. `uncovered` is of the span from
// `day` to the day before `from`.
std::optional<NthWorkday> nthWorkdayBefore(const DateParts& from, std::int32_t n);

// "2027 年的节假日安排尚未收录：只扣除了周末" and the like (UTF-8), naming the
// uncovered years; empty when none.
std::string uncoveredYearsNote(const UncoveredYears& years);

// The years the table covers, said to the user beside the counts that rest
// on it (UTF-8): "工作日按国务院办公厅每年发布的节假日安排计算，已收录
// 2004—2026 年。"
std::string coveredYearsText();

}  // namespace quendal
