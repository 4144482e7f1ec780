#include "period_section.h"

#include "calendar/official_calendar.h"

namespace quendal {

namespace {

std::string joinedLines(const PeriodOutcome& outcome)
{
    std::string text;
    for (const std::string& line : outcome.lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace

PeriodSection::PeriodSection(std::function<void()> onChanged)
    : from_(dom::byId("period-from")), count_(dom::byId("period-count")),
      dayUnit_(dom::byId("period-unit-day")), workdayUnit_(dom::byId("period-unit-workday")),
      result_(dom::byId("period-result")),
      onChanged_(std::move(onChanged))
{
    // The date box's range is the calendar's, as the form's boxes are.
    from_.set("min", isoDay(*partsFromDate(minDateValue)));
    from_.set("max", isoDay(*partsFromDate(maxDateValue)));
    dom::byId("period-coverage").set("textContent", coveredYearsText());
    dom::listen(dom::byId("period"), {"input", "change"}, *this);
}

void PeriodSection::start(DateValue formStart, const std::optional<Period>& linked)
{
    if (linked) {
        from_.set("value", isoDay(linked->from));
        count_.set("value", std::to_string(linked->count));
        workdayUnit_.set("checked", linked->unit == PeriodUnit::workdays);
        dayUnit_.set("checked", linked->unit == PeriodUnit::calendarDays);
    } else if (const auto day = partsFromDate(formStart)) {
        from_.set("value", isoDay(*day));
    }
    update();
}

void PeriodSection::handleEvent(const std::string&, dom::JsValue&)
{
    if (update() && onChanged_) {
        onChanged_();
    }
}

bool PeriodSection::update()
{
    const PeriodUnit unit = workdayUnit_["checked"].asBool() ? PeriodUnit::workdays : PeriodUnit::calendarDays;
    PeriodOutcome outcome = periodOutcome(from_["value"].asString(), count_["value"].asString(), unit);
    if (outcome.lines == outcome_.lines && outcome.period == outcome_.period) {
        return false;  // a live region read out again for nothing new would only repeat itself
    }
    outcome_ = std::move(outcome);
    result_.set("textContent", joinedLines(outcome_));
    return true;
}

}  // namespace quendal
