/*
 * Runs the period calculation below the form. PeriodSection reads the start date, count, unit and
 * direction fields and passes them to periodOutcome. It writes the outcome's lines into the result
 * element and its days into a MonthGridView. start fills the fields and computes once. After that,
 * each input or change event inside the period element recomputes, and onChanged runs only when
 * the outcome differs.
 */
#include "period_section.h"

#include "calendar/official_calendar.h"

namespace quendal {

namespace {

// The choice whose button is checked; the first when none is.
template <typename Choice, std::size_t count>
Choice checkedChoice(const std::array<std::pair<Choice, dom::JsValue>, count>& buttons)
{
    for (const auto& [choice, button] : buttons) {
        if (button["checked"].asBool()) {
            return choice;
        }
    }
    return buttons.front().first;
}

template <typename Choice, std::size_t count>
void check(const std::array<std::pair<Choice, dom::JsValue>, count>& buttons, Choice chosen)
{
    for (const auto& [choice, button] : buttons) {
        button.set("checked", choice == chosen);
    }
}

}  // namespace

PeriodSection::PeriodSection(std::function<void()> onChanged)
    : from_(dom::byId("period-from")), count_(dom::byId("period-count")),
      units_{{{PeriodUnit::calendarDays, dom::byId("period-unit-day")},
              {PeriodUnit::workdays, dom::byId("period-unit-workday")},
              {PeriodUnit::months, dom::byId("period-unit-month")},
              {PeriodUnit::years, dom::byId("period-unit-year")}}},
      directions_{{{PeriodDirection::after, dom::byId("period-direction-after")},
                   {PeriodDirection::before, dom::byId("period-direction-before")}}},
      result_(dom::byId("period-result")), onChanged_(std::move(onChanged))
{
    // The date box's range is the calendar's, as the form's boxes are.
    from_.set("min", isoDay(*partsFromDate(minDateValue)));
    // Both limits are dereferenced unchecked, so partsFromDate must convert the calendar's own
    // first and last days.
    from_.set("max", isoDay(*partsFromDate(maxDateValue)));
    dom::byId("period-coverage").set("textContent", coveredYearsText());
    dom::listen(dom::byId("period"), {"input", "change"}, *this);
}

void PeriodSection::start(DateValue formStart, const std::optional<Period>& linked)
{
    if (linked) {
        from_.set("value", isoDay(linked->from));
        count_.set("value", std::to_string(linked->count));
        check(units_, linked->unit);
        check(directions_, linked->direction);
    } else if (const auto day = partsFromDate(formStart)) {
        from_.set("value", isoDay(*day));
    }
    // The return value is dropped and onChanged is not called, so opening the page is not reported
    // as a user edit.
    update();
}

void PeriodSection::handleEvent(const std::string&, dom::JsValue&)
{
    // Type and target are ignored: any edit in the section recomputes from all fields.
    if (update() && onChanged_) {
        onChanged_();
    }
}

bool PeriodSection::update()
{
    PeriodOutcome outcome =
        periodOutcome(from_["value"].asString(), count_["value"].asString(), checkedChoice(units_), checkedChoice(directions_));
    // Only matching lines and a matching period count as unchanged, so the same words for a
    // different period still redraw the month grids.
    if (outcome.lines == outcome_.lines && outcome.period == outcome_.period) {
        return false;  // a live region read out again for nothing new would only repeat itself
    }
    outcome_ = std::move(outcome);
    result_.set("textContent", periodLinesText(outcome_, "\n"));
    grids_.show(outcome_.days);
    return true;
}

}  // namespace quendal
