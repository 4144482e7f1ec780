#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "banner.h"
#include "below_form.h"
#include "date_box.h"
#include "form/date_change_gate.h"
#include "dom.h"
#include "entry_box.h"
#include "page_form.h"
#include "form/window_layout.h"

namespace quendal {

struct ProgramState;

// The page's <form> as the program's window: its controls made from the
// layout table inside it, the window's keys, the date gate on the browser's
// timers and the explanations. It holds no calculator logic; bindEvents
// connects the controls' events to the calculator's handlers through a
// PageForm.
class PageWindow final : public dom::EventSink, private RetryTimer {
public:
    explicit PageWindow(const TickClock& clock);

    // Connects every control event to its handler and starts the banner;
    // nothing reaches the program before this.
    void bindEvents(ProgramState& program);
    CalculatorForm& form() { return form_; }

    // Opens the calculation and the period the page's address names, if
    // any, as the user would set them; an address naming neither leaves the
    // start-up state and says so under the form.
    void openLink();

    // Marks the form ready, with the focus on the first control of the
    // cycle. What lies below the form (the working days, 期限计算, the
    // printed copy, the address written back) is built once the form's
    // figures are painted, or at the page's load event if that comes
    // first; an action on the page builds it before it is handled.
    void show();

    EntryBox& durationBox() { return *durationBox_; }
    EntryBox& intervalBox() { return *intervalBox_; }
    DateBox& startDateBox() { return *startDateBox_; }
    DateBox& endDateBox() { return *endDateBox_; }
    dom::JsValue& ruleButton(CalcRule rule);
    Banner& banner() { return *banner_; }
    // The form's width in CSS pixels: where a banner message starts again.
    std::int32_t width() const;

    void handleEvent(const std::string& type, dom::JsValue& event) override;

private:
    void start(std::uint32_t milliseconds) override;  // the gate's retry

    void takeOverControls();
    void adopt(const LayoutControl& row, dom::JsValue element);
    dom::JsValue& element(ControlId id);
    std::optional<ControlId> controlOf(const dom::JsValue& target) const;
    std::optional<CalcRule> ruleOfLabel(ControlId id) const;
    std::optional<CalcRule> ruleOfButton(ControlId id) const;
    bool isDateBox(ControlId id) const;

    void handleControlEvent(const std::string& type, ControlId id, dom::JsValue& event);
    bool routeKey(ControlId id, dom::JsValue& event);
    void moveFocus(std::size_t from, bool forward, dom::JsValue& event);
    void stepRule(CalcRule from, bool forward);
    void stateChanged();
    void explain();
    void showExplanationOf(const dom::JsValue& target);
    void setExplanation(ControlId id, const Text& text);

    dom::JsValue formElement_;
    dom::JsValue explanationLine_;
    dom::JsValue computeButton_;
    dom::JsValue noticeLine_;
    dom::JsValue shareButton_;
    std::vector<dom::JsValue> elements_ = std::vector<dom::JsValue>(layoutControlCount, dom::JsValue());
    std::array<std::string, layoutControlCount> explanations_;
    DateChangeGate gate_;
    dom::Timeout retry_;
    std::unique_ptr<EntryBox> durationBox_;
    std::unique_ptr<EntryBox> intervalBox_;
    std::unique_ptr<DateBox> startDateBox_;
    std::unique_ptr<DateBox> endDateBox_;
    std::unique_ptr<Banner> banner_;
    PageForm form_;
    BelowForm belowForm_;
    bool shown_ = false;  // the user can act from then on
    std::function<void(CalcRule)> onRuleChosen_;
    std::function<void()> onCompute_;
};

}  // namespace quendal
