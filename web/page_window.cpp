#include "page_window.h"

#include "words/calculation_link.h"
#include "form/duration_entry.h"
#include "words/explanations.h"
#include "form/focus_cycle.h"
#include "form/program.h"
#include "form/recalculation.h"
#include "form/rule_selection.h"
#include "share.h"

namespace quendal {

namespace {

constexpr int bannerPeriod = 100;

// The rule buttons in the focus order, for the arrow keys.
constexpr CalcRule ruleOrder[] = {CalcRule::fromEndAndDuration, CalcRule::fromStartAndDuration,
                                  CalcRule::fromBothDates};

// The rule whose button (or label) is id.
std::optional<CalcRule> ruleWith(ControlId id, ControlId (*controlOfRule)(CalcRule))
{
    for (const CalcRule rule : allRules) {
        if (controlOfRule(rule) == id) {
            return rule;
        }
    }
    return std::nullopt;
}

// WebKitGTK names Shift+Tab's key (X11's ISO_Left_Tab) "Unidentified":
// then the key's place on the keyboard tells it.
bool isKey(const dom::JsValue& event, const char* key)
{
    const std::string name = event["key"].asString();
    return name == key || (name == "Unidentified" && event["code"].isString() && event["code"].asString() == key);
}

}  // namespace

PageWindow::PageWindow(const TickClock& clock)
    : formElement_(dom::byId("window")), explanationLine_(dom::byId("explanation")),
      computeButton_(dom::byId("compute")),
      noticeLine_(dom::byId("notice")), shareButton_(dom::byId("share")), gate_(clock, *this),
      retry_([this] { gate_.deliverPending(); }), form_(*this), belowForm_(form_)
{
    dom::document().set("title", std::string(windowTitle));
    dom::byId("title").set("textContent", std::string(windowTitle));
    takeOverControls();
    dom::listen(formElement_,
                {"keydown", "beforeinput", "input", "compositionend", "focusin", "focusout", "mousedown",
                 "click", "submit"},
                *this);
    dom::listen(shareButton_, {"click"}, *this);
    dom::listen(dom::byId("period"), {"focusin"}, *this);
    dom::onWindowEvent("beforeprint", [this] {
        belowForm_.build();
        belowForm_.refreshPrintout();  // the day it is printed
    });
}

// The controls are in the page already, made at build time from the same
// layout table; they are taken over by their ids.
void PageWindow::takeOverControls()
{
    for (const LayoutControl& row : windowLayout()) {
        if (row.kind != ControlKind::timer) {
            adopt(row, dom::byId(row.layoutName));
        }
    }

    durationBox_ = std::make_unique<EntryBox>(element(ControlId::durationBox));
    intervalBox_ = std::make_unique<EntryBox>(element(ControlId::intervalBox));
    startDateBox_ = std::make_unique<DateBox>(element(ControlId::startDateBox), gate_);
    endDateBox_ = std::make_unique<DateBox>(element(ControlId::endDateBox), gate_);
    const LayoutControl& banner = layoutControl(ControlId::bannerLabel);
    banner_ = std::make_unique<Banner>(element(ControlId::bannerLabel), banner.left, banner.width);
    for (const CalcRule rule : allRules) {
        setExplanation(ruleButtonId(rule), ruleExplanation(rule));
        element(ruleLabelId(rule)).set("title", dom::toJs(ruleExplanation(rule)));
    }
}

void PageWindow::adopt(const LayoutControl& row, dom::JsValue element)
{
    elements_[layoutIndex(row.id)] = std::move(element);
}

dom::JsValue& PageWindow::element(ControlId id)
{
    return elements_[layoutIndex(id)];
}

dom::JsValue& PageWindow::ruleButton(CalcRule rule)
{
    return element(ruleButtonId(rule));
}

std::int32_t PageWindow::width() const
{
    return dom::offsetWidth(formElement_);
}

std::optional<ControlId> PageWindow::controlOf(const dom::JsValue& target) const
{
    // A date box's inner fields report the box itself as their target.
    if (!target.isInstanceOf("HTMLElement")) {
        return std::nullopt;
    }
    const std::string id = target["id"].asString();
    for (const LayoutControl& row : windowLayout()) {
        if (id == row.layoutName) {
            return row.id;
        }
    }
    return std::nullopt;
}

std::optional<CalcRule> PageWindow::ruleOfLabel(ControlId id) const
{
    return ruleWith(id, &ruleLabelId);
}

std::optional<CalcRule> PageWindow::ruleOfButton(ControlId id) const
{
    return ruleWith(id, &ruleButtonId);
}

bool PageWindow::isDateBox(ControlId id) const
{
    return id == ControlId::startDateBox || id == ControlId::endDateBox;
}

void PageWindow::start(std::uint32_t milliseconds)
{
    retry_.start(static_cast<int>(milliseconds));
}

void PageWindow::bindEvents(ProgramState& program)
{
    CalculatorForm& calculator = form_;
    onRuleChosen_ = [&calculator](CalcRule rule) { selectRule(calculator, rule); };
    onCompute_ = [&calculator] { onDurationKeyDown(calculator, enterKeyCode, 0); };
    durationBox_->onTextChanged = [&calculator] { onDurationTextChanged(calculator); };
    durationBox_->onKeyDown = [&calculator](std::int32_t keyCode, std::int32_t shiftState) {
        onDurationKeyDown(calculator, keyCode, shiftState);
    };
    startDateBox_->onDateChanged = [this, &calculator] {
        onStartDateChanged(calculator);
        stateChanged();
    };
    endDateBox_->onDateChanged = [this, &calculator] {
        onEndDateChanged(calculator);
        stateChanged();
    };
    dom::every(bannerPeriod, [this, &calculator, &program] {
        // The form is narrower than the layout's window on a phone, and its
        // width changes with the screen's: a message still beyond the form's
        // right edge enters there, as a restart does.
        const std::int32_t formWidth = width();
        if (banner_->left() > formWidth) {
            banner_->setLeft(formWidth);
        }
        onBannerTick(calculator, program);
    });
}

void PageWindow::openLink()
{
    const OpenedLink opened = openPageLink(form_, dom::locationFragment());
    if (opened.outcome == LinkOutcome::unreadable) {
        noticeLine_.set("textContent", dom::toJs(unreadableLinkText()));
    }
    belowForm_.open(opened.period, opened.outcome == LinkOutcome::opened);
}

void PageWindow::show()
{
    explain();
    formElement_.call("removeAttribute", std::string("aria-busy"));
    element(ruleButtonId(CalcRule::fromEndAndDuration)).call("focus");
    shown_ = true;
    belowForm_.buildAfterFirstPaint();
}

void PageWindow::handleEvent(const std::string& type, dom::JsValue& event)
{
    // The user's action works on the whole page, and a period the user
    // begins is not to be overwritten by its start: it builds what lies
    // below the form first. The events of the start-up's own focus moves
    // come before.
    if (shown_) {
        belowForm_.build();
    }
    if (type == "submit") {
        event.call("preventDefault");  // the form computes, it never leaves the page
        return;
    }
    const dom::JsValue target = event["target"];
    if (type == "click" && target.strictlyEquals(shareButton_)) {
        gate_.deliverHeldChange();  // a date just picked is part of what is passed on
        shareResult(belowForm_.sentence(), belowForm_.calculationAddress());
        return;
    }
    if (type == "click" && target.strictlyEquals(computeButton_)) {
        if (onCompute_) {
            onCompute_();
        }
        stateChanged();
        return;
    }
    if (type == "mousedown" && target.strictlyEquals(computeButton_)) {
        gate_.deliverHeldChange();
        event.call("preventDefault");  // the focus, and a phone's keyboard, stay in the duration box
        return;
    }
    const std::optional<ControlId> id = controlOf(target);
    if (!id) {
        return;
    }
    // A change held back by the date gate is reported before any later user
    // action is handled, so that action works on the dates as the user left
    // them; further edits in a date box are not a later action.
    const bool userAction =
        type == "keydown" || type == "beforeinput" || type == "mousedown" || type == "focusout";
    if (userAction && !isDateBox(*id)) {
        gate_.deliverHeldChange();
    }
    handleControlEvent(type, *id, event);
    stateChanged();
}

void PageWindow::handleControlEvent(const std::string& type, ControlId id, dom::JsValue& event)
{
    if (type == "keydown") {
        if (!routeKey(id, event) && id == ControlId::durationBox) {
            durationBox_->onKeyDownEvent(event);
        }
    } else if (type == "beforeinput") {
        if (id == ControlId::durationBox) {
            durationBox_->onBeforeInput(event);
        } else if (id == ControlId::intervalBox) {
            intervalBox_->onBeforeInput(event);
        }
    } else if (type == "compositionend" && id == ControlId::durationBox) {
        durationBox_->onCompositionEnd(event);
    } else if (type == "input") {
        if (id == ControlId::durationBox) {
            durationBox_->onInput();
        } else if (id == ControlId::startDateBox) {
            startDateBox_->onInput();
        } else if (id == ControlId::endDateBox) {
            endDateBox_->onInput();
        }
    } else if (type == "focusout") {
        if (id == ControlId::durationBox) {
            durationBox_->onFocusOut();
        } else if (id == ControlId::startDateBox) {
            startDateBox_->onFocusOut();
        } else if (id == ControlId::endDateBox) {
            endDateBox_->onFocusOut();
        }
    } else if (type == "focusin") {
        showExplanationOf(element(id));
    } else if (type == "mousedown" && ruleOfLabel(id)) {
        // A press on a rule's label chooses the rule and leaves the focus
        // where it was; the second press of a double click is no press.
        event.call("preventDefault");
        if (event["button"].asInt() == 0 && event["detail"].asInt() % 2 == 1 && onRuleChosen_) {
            onRuleChosen_(*ruleOfLabel(id));
        }
    } else if (type == "click" && ruleOfLabel(id)) {
        event.call("preventDefault");  // the press has chosen already
    } else if (type == "click" && ruleOfButton(id) && onRuleChosen_) {
        onRuleChosen_(*ruleOfButton(id));
    }
}

// Tab and Shift+Tab walk the window's cycle, and leave the form at either
// end as in any page; the arrow keys on a rule button walk the rules.
bool PageWindow::routeKey(ControlId id, dom::JsValue& event)
{
    const bool modified =
        event["ctrlKey"].asBool() || event["altKey"].asBool() || event["metaKey"].asBool();
    const auto& cycle = focusCycle();
    if (isKey(event, "Tab") && !modified) {
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            if (cycle[i] == id) {
                moveFocus(i, !event["shiftKey"].asBool(), event);
                return true;
            }
        }
        return false;
    }
    const std::optional<CalcRule> rule = ruleOfButton(id);
    const bool forward = isKey(event, "ArrowDown") || isKey(event, "ArrowRight");
    if (!rule || !(forward || isKey(event, "ArrowUp") || isKey(event, "ArrowLeft"))) {
        return false;
    }
    event.call("preventDefault");
    if (!event["altKey"].asBool()) {
        stepRule(*rule, forward);
    }
    return true;
}

void PageWindow::moveFocus(std::size_t from, bool forward, dom::JsValue& event)
{
    const auto& cycle = focusCycle();
    if ((forward && from + 1 == cycle.size()) || (!forward && from == 0)) {
        // Out of the form: the document's order is the cycle's, so the
        // browser moves on to what lies after or before the form.
        return;
    }
    event.call("preventDefault");
    const std::size_t next = cyclicNeighbour(from, cycle.size(), forward, [this, &cycle](std::size_t at) {
        return dom::isVisible(element(cycle[at]));
    });
    if (next < cycle.size()) {
        element(cycle[next]).call("focus");
    }
}

void PageWindow::stepRule(CalcRule from, bool forward)
{
    std::size_t index = 0;
    while (ruleOrder[index] != from) {
        ++index;
    }
    const std::size_t next = cyclicNeighbour(index, std::size(ruleOrder), forward, [this](std::size_t at) {
        return dom::isVisible(ruleButton(ruleOrder[at]));
    });
    if (next >= std::size(ruleOrder)) {
        return;
    }
    const CalcRule chosen = ruleOrder[next];
    for (const CalcRule rule : allRules) {
        ruleButton(rule).set("checked", rule == chosen);
    }
    if (onRuleChosen_) {
        onRuleChosen_(chosen);  // the chosen button's click
    }
    ruleButton(chosen).call("focus");
}

void PageWindow::stateChanged()
{
    explain();
    belowForm_.follow();
}

// The same explanations as the desktop tooltips: the controls' accessible
// descriptions, tooltips for a mouse, and on a touch screen the line under
// the form for the control that has the focus.
void PageWindow::explain()
{
    const DateValue start = startDateBox_->shownDay();
    const DateValue end = endDateBox_->shownDay();
    setExplanation(ControlId::startDateBox, dateExplanation(start));
    setExplanation(ControlId::endDateBox, dateExplanation(end));
    setExplanation(ControlId::durationBox, durationExplanation(start, end, durationBox_->text()));
    setExplanation(ControlId::intervalBox, intervalExplanation(start, end, intervalBox_->text()));
    showExplanationOf(dom::document()["activeElement"]);
}

void PageWindow::setExplanation(ControlId id, const Text& text)
{
    std::string shown = fromGbk(text);
    std::string& current = explanations_[layoutIndex(id)];
    if (shown == current) {
        return;
    }
    current = std::move(shown);
    dom::JsValue& control = element(id);
    control.call("setAttribute", std::string("aria-description"), current);
    control.set("title", current);
}

void PageWindow::showExplanationOf(const dom::JsValue& target)
{
    const std::optional<ControlId> id = controlOf(target);
    const std::string text = id ? explanations_[layoutIndex(*id)] : std::string();
    if (explanationLine_["textContent"].asString() != text) {
        explanationLine_.set("textContent", text);
    }
}

}  // namespace quendal
