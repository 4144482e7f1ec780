#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"
#include "words/printout_lines.h"

namespace quendal {

// The last day of a period counted from a day, as contracts and the law
// count periods: the day it starts from (起算日) is not counted (Civil Code
// art. 201); a period in months or years ends on the corresponding day
// (art. 202); a period counted forward in 日历天, months or years whose last
// day is a rest day runs on to the first working day after it (art. 203),
// unless the law or the contract says otherwise. Counted back (之前), the
// result is the latest day that leaves the period before the 起算日; art.
// 203 does not move it, and where it is a rest day the last working day
// before it is given for a duty done in office hours. Texts are UTF-8.

enum class PeriodUnit {
    calendarDays,  // 日历天
    workdays,      // 工作日
    months,        // 个月
    years,         // 年
};

enum class PeriodDirection {
    after,   // 之后: counted forward from the 起算日
    before,  // 之前: counted back from it
};

struct Period {
    DateParts from;      // 起算日, time of day zero
    std::int32_t count;  // N >= 1; a link carries at most longestPeriod
    PeriodUnit unit;
    PeriodDirection direction = PeriodDirection::after;

    friend bool operator==(const Period& a, const Period& b)
    {
        return a.from == b.from && a.count == b.count && a.unit == b.unit && a.direction == b.direction;
    }
};

// The days a computed period turns on, for a month calendar of them.
struct PeriodDays {
    DateParts from;   // 起算日
    DateParts found;  // the period's last day, or counting back the latest day
    // Forward: the working day art. 203 moves a rest day to. Back: the last
    // working day before a found rest day. Empty when neither applies.
    std::optional<DateParts> moved;

    friend bool operator==(const PeriodDays& a, const PeriodDays& b)
    {
        return a.from == b.from && a.found == b.found && a.moved == b.moved;
    }
};

// The days from 0100-01-01 to 9999-12-31: no longer period ends on the calendar.
inline constexpr std::int32_t longestPeriod = 3615899;

// What the section shows for its fields: the 起算日 as a date input's value
// ("2026-09-30", empty when cleared or incomplete) and N as typed.
struct PeriodOutcome {
    std::optional<Period> period;    // present only when the lines give its last day
    std::optional<PeriodDays> days;  // present with period
    std::vector<std::string> lines;  // the result, or the one line saying what is wrong
};
PeriodOutcome periodOutcome(std::string_view fromText, std::string_view countText, PeriodUnit unit,
                            PeriodDirection direction = PeriodDirection::after);

// The outcome of a period read from a link.
PeriodOutcome periodOutcome(const Period& period);

// The outcome's lines as one text for a box of several lines, lineBreak
// between them ("\n", or "\r\n" for a Windows edit box).
std::string periodLinesText(const PeriodOutcome& outcome, std::string_view lineBreak);

// The result as one sentence to pass on after the calculation's (分享):
// "期限计算：" and the outcome's lines run together; empty when no period is
// computed.
std::string periodSentence(const PeriodOutcome& outcome);

// The result's line of a printed copy, captioned 期限计算; none when no
// period is computed.
std::vector<PrintoutLine> periodPrintoutLines(const PeriodOutcome& outcome);

}  // namespace quendal
