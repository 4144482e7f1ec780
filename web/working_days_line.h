#pragma once

#include "form/calculator_form.h"
#include "text_line.h"

namespace quendal {

// The lines under the form about the result's days, both the core's words
// and both hidden while the form shows no result (出错！, a figure being
// typed): the working days among them ("工期 12 天，其中工作日 5 天", with
// the note on a year the calendar does not cover), a status line, so that
// a screen reader says the new count when a result is shown; under it the
// holiday periods and make-up working days inside the span, which let the
// count be checked (read where the user goes, not announced).
class WorkingDaysLine final {
public:
    WorkingDaysLine();

    void show(const CalculatorForm& form);

private:
    TextLine workdays_;
    TextLine holidays_;
};

}  // namespace quendal
