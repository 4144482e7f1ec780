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
// count periods: the day it starts from (起算日) is not counted, and a
// period in 日历天 whose last day is a rest day runs on to the first working
// day after it, unless the law or the contract says otherwise. Texts are
// UTF-8: only the page shows them.

enum class PeriodUnit {
    calendarDays,  // 日历天
    workdays,      // 工作日
};

struct Period {
    DateParts from;      // 起算日, time of day zero
    std::int32_t count;  // N >= 1; a link carries at most longestPeriod
    PeriodUnit unit;

    friend bool operator==(const Period& a, const Period& b)
    {
        return a.from == b.from && a.count == b.count && a.unit == b.unit;
    }
};

// The days from 0100-01-01 to 9999-12-31: no longer period ends on the calendar.
inline constexpr std::int32_t longestPeriod = 3615899;

// What the section shows for its fields: the 起算日 as a date input's value
// ("2026-09-30", empty when cleared or incomplete) and N as typed.
struct PeriodOutcome {
    std::optional<Period> period;  // present only when the lines give its last day
    std::vector<std::string> lines;  // the result, or the one line saying what is wrong
};
PeriodOutcome periodOutcome(std::string_view fromText, std::string_view countText, PeriodUnit unit);

// The outcome of a period read from a link.
PeriodOutcome periodOutcome(const Period& period);

// The result as one sentence to pass on after the calculation's (分享):
// "期限计算：" and the outcome's lines run together; empty when no period is
// computed.
std::string periodSentence(const PeriodOutcome& outcome);

// The result's line of a printed copy, captioned 期限计算; none when no
// period is computed.
std::vector<PrintoutLine> periodPrintoutLines(const PeriodOutcome& outcome);

}  // namespace quendal
