#pragma once

#include <string>

#include "form/calculator_form.h"

namespace quendal {

// The official calendar's holiday periods and make-up working days inside
// a span (both ends counted), so that its working-day count can be checked:
// "节假日：国庆节 10月1日至7日放假；10月10日（星期六）上班". Days off are
// those inside the span. A span of more than a year gets a summary instead
// of every date. Empty when the span has none, is empty, or is off the
// calendar. UTF-8.
std::string spanHolidaysLine(DateValue start, DateValue end);

// The same for the span the form's result stands for; empty unless the
// form shows a result (figuresAgree).
std::string formHolidaysLine(const CalculatorForm& form);

}  // namespace quendal
