#include "explanation_tips.h"

#include "date_box.h"
#include "entry_box.h"
#include "words/explanations.h"
#include "qt_text.h"

namespace quendal {

namespace {

// The tips explain the calendar days on screen. A box's value also carries
// the time of day, which inside the box's own change signal still belongs
// to the date before, and which can put a shown 0100-01-01 just off the
// calendar: the shown day at midnight is what is explained.
DateValue shownDay(const QDateEdit& box)
{
    const QDate day = box.date();
    return dateFromParts({static_cast<std::uint16_t>(day.year()), static_cast<std::uint16_t>(day.month()),
                          static_cast<std::uint16_t>(day.day()), 0, 0, 0})
        .value_or(minDateValue - 1.0);  // an invalid date is explained by nothing
}

}  // namespace

void setExplanation(QWidget* widget, const Text& text)
{
    const QString shown = toQString(text);
    if (shown != widget->toolTip()) {
        widget->setToolTip(shown);
        widget->setAccessibleDescription(shown);
    }
}

ExplanationTips::ExplanationTips(DateBox* startDate, DateBox* endDate, EntryBox* duration, EntryBox* interval)
    : startDate_(startDate), endDate_(endDate), duration_(duration), interval_(interval)
{
    for (DateBox* box : {startDate_, endDate_}) {
        connect(box, &QDateEdit::dateChanged, this, &ExplanationTips::refresh);
    }
    // Qt's own signal, for program writes and user edits alike; the
    // calculator's event is raised by the box itself and is not this.
    for (EntryBox* box : {duration_, interval_}) {
        connect(box, &QLineEdit::textChanged, this, &ExplanationTips::refresh);
    }
    refresh();
}

void ExplanationTips::refresh()
{
    const DateValue start = shownDay(*startDate_);
    const DateValue end = shownDay(*endDate_);
    setExplanation(startDate_, dateExplanation(start));
    setExplanation(endDate_, dateExplanation(end));
    setExplanation(duration_, durationExplanation(start, end, toText(duration_->text())));
    setExplanation(interval_, intervalExplanation(start, end, toText(interval_->text())));
}

}  // namespace quendal
