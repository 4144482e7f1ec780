#pragma once

#include <functional>
#include <optional>

#include "calendar/date_value.h"
#include "dom.h"
#include "words/period_deadline.h"

namespace quendal {

// 期限计算 under the form: a day, a number of days and their unit, and the
// period's last day in words. It computes as the user types; the rules and
// every line are the core's (periodOutcome).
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
    dom::JsValue dayUnit_;
    dom::JsValue workdayUnit_;
    dom::JsValue result_;
    PeriodOutcome outcome_;
    std::function<void()> onChanged_;
};

}  // namespace quendal
