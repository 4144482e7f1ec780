#pragma once

#include <functional>

#include "form/date_change_gate.h"
#include "calendar/date_value.h"
#include "dom.h"

namespace quendal {

// A date box over <input type="date">: the browser's own picker shows and
// edits the day; the box keeps the time of day through user edits. Dates
// cross the page as year, month and day taken from the input's value text,
// never as a Date, which would be read in another time zone. Program writes
// never report; a user change is queued and passes the shared gate before
// onDateChanged runs.
class DateBox final {
public:
    DateBox(dom::JsValue input, DateChangeGate& gate);

    DateValue value() const;
    void setValue(DateValue value);
    void setBold(bool bold);
    void focus();

    // The day shown, at midnight, for the explanations.
    DateValue shownDay() const;

    // The box's share of the page's events.
    void onInput();
    void onFocusOut();

    const dom::JsValue& element() const { return input_; }

    std::function<void()> onDateChanged;

private:
    void requestReport();
    void show(const DateParts& day);

    dom::JsValue input_;
    DateChangeGate& gate_;
    dom::Timeout queued_;
    // The day shown, as last written or picked, with the time of day that
    // user edits do not touch.
    DateParts shown_{};
};

}  // namespace quendal
