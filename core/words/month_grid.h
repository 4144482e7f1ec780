#pragma once

#include <array>
#include <string>
#include <vector>

#include "words/period_deadline.h"

namespace quendal {

// A month calendar of the days a period turns on, marked as Chinese
// calendar apps mark them: 休 on each day off of a holiday period (its
// weekend days included), 班 on each make-up working day, and on no other
// day. A year the official calendar does not cover carries no marks.
// Monday first. Texts are UTF-8; a page only draws them.

enum class DayMark {
    none,
    dayOff,         // 休
    makeupWorkday,  // 班
};

struct GridDay {
    int day = 0;           // 1 to 31; 0 for a cell outside the month, shown empty
    bool weekend = false;  // Saturday or Sunday, shaded whatever the mark
    DayMark mark = DayMark::none;
    std::string markText;  // "休", "班" or empty
    std::string holiday;   // the holiday's name on the first day off of its period, else empty
    std::string role;      // "起算日", "最后一日", "延至", "最迟一日", "最迟工作日" or empty
    std::string label;     // what a screen reader reads: "2月15日，星期日，春节，休"
};

struct MonthGrid {
    int year = 0;
    int month = 0;
    std::string caption;  // "2026年2月"
    std::vector<std::array<GridDay, 7>> weeks;
};

// "一" to "日", and the full names a screen reader reads for them.
const std::array<const char*, 7>& gridWeekdayHeads();
const std::array<const char*, 7>& gridWeekdayNames();

// One month, with the roles of `days` marked on the days that fall in it.
MonthGrid monthGrid(int year, int month, const PeriodDays& days);

// The months to show under a period's result, in calendar order: the found
// day's; the moved day's when it lies in another month; the 起算日's when it
// lies in another month and the period is shorter than two months.
std::vector<MonthGrid> periodMonthGrids(const PeriodDays& days);

}  // namespace quendal
