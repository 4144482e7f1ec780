/*
 * Feeds the form's working-day count and holiday periods into two page lines, each rewritten only
 * when its words change.
 */
#include "working_days_line.h"

#include "words/span_holidays.h"
#include "words/workdays_words.h"

namespace quendal {

WorkingDaysLine::WorkingDaysLine() : workdays_("workdays"), holidays_("span-holidays") {}

void WorkingDaysLine::show(const CalculatorForm& form)
{
    workdays_.show(workdaysLine(form));
    holidays_.show(formHolidaysLine(form));
}

}  // namespace quendal
