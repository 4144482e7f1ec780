#pragma once

#include <cstdint>

#include "form/calculator_form.h"

namespace quendal {

// Whether figureText is exactly the figure the calculator writes for the
// calendar days the two date boxes show: the completion's day minus the
// start's, plus extraDays. False when either date is off the calendar, so a
// typed "030", "30abc" or a figure typed after the last Enter never passes
// for a result.
bool figureAgrees(DateValue start, DateValue end, const Text& figureText, std::int64_t extraDays);

// Whether the form shows a result: the completion not before the start, and
// the duration and the interval both agree with the dates.
bool figuresAgree(const CalculatorForm& form);

}  // namespace quendal
