#pragma once

#include <string>

#include "form/calculator_form.h"
#include "dom.h"

namespace quendal {

// The line under the form with the working days among the result's days
// ("工期 12 天，其中工作日 5 天", the core's words, with the note on a year the
// calendar does not cover). A status line, so a screen reader says the new
// count when a result is shown; hidden while the form shows none (出错！, a
// figure being typed).
class WorkingDaysLine final {
public:
    WorkingDaysLine();

    void show(const CalculatorForm& form);

private:
    dom::JsValue element_;
    std::string shown_;
};

}  // namespace quendal
