#include "date_box.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>

namespace quendal {

namespace {

const QDate firstCalendarDate(100, 1, 1);
const QDate lastCalendarDate(9999, 12, 31);

std::optional<DateParts> toParts(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return DateParts{static_cast<std::uint16_t>(date.year()),   static_cast<std::uint16_t>(date.month()),
                     static_cast<std::uint16_t>(date.day()),    static_cast<std::uint16_t>(time.hour()),
                     static_cast<std::uint16_t>(time.minute()), static_cast<std::uint16_t>(time.second())};
}

}  // namespace

QLocale windowLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Chinese, QLocale::China) : system;
}

namespace {

// A C or POSIX locale counts as zh_CN, the language of the whole window.
QLocale effectiveLocale(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::Chinese, QLocale::China) : locale;
}

}  // namespace

QString longDateWithoutWeekday(const QLocale& locale)
{
    QString pattern = effectiveLocale(locale).dateFormat(QLocale::LongFormat);
    // Drop the weekday with the separators that join it to the date
    // ("dddd, MMMM d, yyyy", "yyyy年M月d日dddd", "dddd d MMMM yyyy").
    pattern.remove(QRegularExpression(QStringLiteral("[,，\\s]*d{3,4}[,，\\s]*")));
    return pattern.trimmed();
}

QString datePattern(const QLocale& locale, DateStyle style)
{
    switch (style) {
    case DateStyle::localeLong:
        return longDateWithoutWeekday(locale);
    case DateStyle::localeShortWholeYear:
        return QString::fromStdU16String(
            withFourDigitYear(effectiveLocale(locale).dateFormat(QLocale::ShortFormat).toStdU16String()));
    case DateStyle::yearMonthDay:
        break;
    }
    return QString::fromUtf16(yearMonthDayPattern);
}

DateBox::DateBox(DateChangeGate& gate, std::optional<int> storedPixelHeight, QWidget* parent)
    : QDateEdit(parent), gate_(gate)
{
    setDisplayFormat(longDateWithoutWeekday(locale()));
    setCalendarPopup(true);
    setDateRange(firstCalendarDate, lastCalendarDate);
    setKeyboardTracking(true);
    if (storedPixelHeight) {
        QFont stored = QApplication::font();
        stored.setPixelSize(*storedPixelHeight);
        stored.setWeight(QFont::Normal);
        ownFont_ = stored;
        setFont(stored);
    }
    setValue(0.0);  // today, now
    connect(this, &QDateEdit::dateChanged, this, [this](QDate changed) {
        // Enter makes the picker re-read its text and signal the same date.
        if (!writing_ && changed != shownDate_) {
            shownDate_ = changed;
            queueChangeRequest();
        }
    });
}

DateValue DateBox::value() const
{
    const auto parts = toParts(date(), timeOfDay_);
    return parts ? dateFromParts(*parts).value_or(0.0) : 0.0;
}

void DateBox::setValue(DateValue value)
{
    const auto parts = partsFromDate(value == 0.0 ? currentDateTime() : value);
    if (!parts) {
        return;  // not on the calendar: keep the old date
    }
    writing_ = true;
    setDate(QDate(parts->year, parts->month, parts->day));
    writing_ = false;
    shownDate_ = date();
    timeOfDay_ = QTime(parts->hour, parts->minute, parts->second);
}

void DateBox::setBold(bool bold)
{
    QFont font = ownFont_.value_or(QApplication::font());
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    ownFont_ = font;
    setFont(font);
}

bool DateBox::event(QEvent* event)
{
    const bool handled = QDateEdit::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::LocaleChange) {
        fitDisplayFormat();
    }
    return handled;
}

int DateBox::textRoom() const
{
    // QLineEdit keeps two pixels on either side of its text, and one more
    // for the caret.
    const QLineEdit* edit = lineEdit();
    const QMargins margins = edit->textMargins();
    return edit->contentsRect().width() - margins.left() - margins.right() - 5;
}

void DateBox::fitDisplayFormat()
{
    // Measured in bold, the weight a computed date is shown in.
    QFont bold = ownFont_.value_or(QApplication::font());
    bold.setWeight(QFont::Bold);
    const QFontMetrics metrics(bold);
    const QLocale shown = effectiveLocale(locale());
    const DateStyle style = fittingDateStyle(textRoom(), [&](DateStyle candidate, const DateParts& day) {
        return metrics.horizontalAdvance(
            shown.toString(QDate(day.year, day.month, day.day), datePattern(shown, candidate)));
    });
    const QString pattern = datePattern(shown, style);
    if (pattern != displayFormat()) {
        writing_ = true;  // the date stays; only its text changes
        setDisplayFormat(pattern);
        writing_ = false;
    }
}

void DateBox::queueChangeRequest()
{
    // Reported later from the event loop, never inside the picker's signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            gate_.request([this] {
                if (onDateChanged) {
                    onDateChanged();
                }
            });
        },
        Qt::QueuedConnection);
}

}  // namespace quendal
