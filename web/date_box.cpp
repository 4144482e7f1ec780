#include "date_box.h"

#include <optional>
#include <string>

namespace quendal {

namespace {

bool sameDay(const DateParts& a, const DateParts& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

DateBox::DateBox(dom::JsValue input, DateChangeGate& gate)
    : input_(std::move(input)), gate_(gate), queued_([this] { requestReport(); })
{
    setValue(0.0);
}

DateValue DateBox::value() const
{
    DateParts parts = shown_;
    if (const std::optional<DateParts> day = isoDayParts(input_["value"].asString())) {
        parts.year = day->year;
        parts.month = day->month;
        parts.day = day->day;
    }
    return dateFromParts(parts).value_or(0.0);
}

void DateBox::setValue(DateValue value)
{
    const std::optional<DateParts> parts = partsFromDate(value == 0.0 ? currentDateTime() : value);
    if (parts) {
        show(*parts);
    }
}

void DateBox::show(const DateParts& parts)
{
    shown_ = parts;
    input_.set("value", isoDay(parts));
}

void DateBox::setBold(bool bold)
{
    dom::setStyle(input_, "fontWeight", bold ? "700" : "");
}

void DateBox::focus()
{
    input_.call("focus");
}

DateValue DateBox::shownDay() const
{
    DateParts day = shown_;
    day.hour = day.minute = day.second = 0;
    return dateFromParts(day).value_or(minDateValue - 1.0);
}

void DateBox::onInput()
{
    const std::optional<DateParts> day = isoDayParts(input_["value"].asString());
    if (!day || sameDay(*day, shown_)) {
        return;  // a field being typed, or no change of the day
    }
    shown_.year = day->year;
    shown_.month = day->month;
    shown_.day = day->day;
    // Reported later, from the event loop, as the desktop pickers do.
    queued_.start(0);
}

void DateBox::onFocusOut()
{
    // A day left unfinished or off the range goes back to the day shown:
    // the box always holds a date.
    if (!isoDayParts(input_["value"].asString())) {
        show(shown_);
    }
}

void DateBox::requestReport()
{
    gate_.request([this] {
        if (onDateChanged) {
            onDateChanged();
        }
    });
}

}  // namespace quendal
