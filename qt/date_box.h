#pragma once

#include <QDateEdit>
#include <QTime>
#include <functional>
#include <optional>

#include "form/date_change_gate.h"
#include "form/date_style.h"
#include "calendar/date_value.h"

namespace quendal {

// A date picker holding a date and a time of day in whole seconds. It shows
// and edits the date only; the time of day is kept through user edits.
// Program writes never report; user changes are queued and pass the shared
// 100 ms gate before onDateChanged runs.
class DateBox final : public QDateEdit {
public:
    // storedPixelHeight: the box's own font, or none for the default GUI font.
    DateBox(DateChangeGate& gate, std::optional<int> storedPixelHeight, QWidget* parent);

    DateValue value() const;
    void setValue(DateValue value);
    void setBold(bool bold);

    std::function<void()> onDateChanged;

protected:
    // The date's style is chosen again when the box gets its size or a
    // locale, never when its date or its weight changes.
    bool event(QEvent* event) override;

private:
    void queueChangeRequest();
    void fitDisplayFormat();
    int textRoom() const;

    DateChangeGate& gate_;
    QTime timeOfDay_;
    QDate shownDate_;  // as last written or changed by the user
    std::optional<QFont> ownFont_;
    bool writing_ = false;
};

// The user's locale, or zh_CN for a C or POSIX locale: the whole window is
// Chinese.
QLocale windowLocale();

// The locale's long date pattern without the weekday, which would not fit
// the box and keeps the day section from taking typed digits. A C or POSIX
// locale counts as zh_CN, the language of the whole window.
QString longDateWithoutWeekday(const QLocale& locale);

// The pattern a box shows its date in under locale, for style.
QString datePattern(const QLocale& locale, DateStyle style);

}  // namespace quendal
