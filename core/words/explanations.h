#pragma once

#include <optional>
#include <string>

#include "form/calculator_form.h"

namespace quendal {

// Tooltip and accessible-description texts that explain the count, the same
// on every window binding. GBK like every text of the calculator. The minus
// of the formulas is the full-width "－": GBK has no U+2212, and code page
// 936 maps U+2212 to this character too.

// "2026年12月11日 星期五"; empty when the date is off the calendar.
Text dateExplanation(DateValue date);

// The formula of the duration and, on a second line, the concrete sum
// "2027-01-09 － 2026-12-11 + 1 = 30 天" when the figure agrees with the
// dates: durationText is exactly the decimal figure (as the calculator
// writes it) of the calendar days between the dates shown, plus one, and
// both dates lie on the calendar; then, on a third line, the working days
// among those days ("其中工作日 30 天") with the note on any year the official
// calendar does not cover. Otherwise ("出错！", empty, a figure being typed)
// the formula alone.
Text durationExplanation(DateValue start, DateValue end, const Text& durationText);

// The same for the interval, whose figure is the days between the dates.
Text intervalExplanation(DateValue start, DateValue end, const Text& intervalText);

// What the rule takes, what it computes and what starts the computation.
Text ruleExplanation(CalcRule rule);

}  // namespace quendal
