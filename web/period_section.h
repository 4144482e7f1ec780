#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "calendar/date_value.h"
#include "dom.h"
#include "month_grid_view.h"
#include "words/period_deadline.h"

namespace quendal {

// 期限计算 under the form: a day, a number, its unit and the direction
// counted, the period's days in words and the months they fall in. It
// computes as the user types; the rules and every line are the core's
// (periodOutcome).
class PeriodSection final : public dom::EventSink {
public:
    // onChanged runs after each new outcome the user's edits give, for the
    // address and the printout.
    explicit PeriodSection(std::function<void()> onChanged);

    // Starts on the linked period, else on the form's start date with no
    // number yet.
    void start(DateValue formStart, const std::optional<Period>& linked);

    const PeriodOutcome& outcome() const { return outcome_; }

    void handleEvent(const std::string& type, dom::JsValue& event) override;

private:
    // Shows the fields' outcome; false when it is the one shown already.
    bool update();

    dom::JsValue from_;
    dom::JsValue count_;
    // Each choice's radio button, in the page's order.
    std::array<std::pair<PeriodUnit, dom::JsValue>, 4> units_;
    std::array<std::pair<PeriodDirection, dom::JsValue>, 2> directions_;
    dom::JsValue result_;
    MonthGridView grids_;
    PeriodOutcome outcome_;
    std::function<void()> onChanged_;
};

}  // namespace quendal
