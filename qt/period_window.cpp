/*
 * Builds the period window from the shared period layout table and computes its result again after
 * every edit. The constructor creates the rows in table order: radio buttons get the latest group
 * box as parent, and a captioned label becomes the buddy of the control that follows it. Only
 * after that are the default picks set, one first computation run and the signals connected, so
 * building the window triggers no recompute. recompute passes the date, the count text, the unit
 * and the direction to the core, enables copying only when a period results, and rewrites the
 * result box only when its text changes.
 */
#include "period_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "calendar/official_calendar.h"
#include "date_box.h"

namespace quendal {

namespace {

using Id = PeriodControlId;
using Kind = PeriodControlKind;

std::size_t indexOf(Id id)
{
    // Ids are counted from Id::fromCaption, which takes slot 0 of the controls_ array of
    // periodLayoutControlCount slots.
    return static_cast<std::size_t>(static_cast<int>(id) - static_cast<int>(Id::fromCaption));
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// checkedUnit searches these pairs in order and returns the unit of the first button that is
// checked.
constexpr std::array<std::pair<Id, PeriodUnit>, 4> unitButtons{{
    {Id::calendarDaysButton, PeriodUnit::calendarDays},
    {Id::workdaysButton, PeriodUnit::workdays},
    {Id::monthsButton, PeriodUnit::months},
    {Id::yearsButton, PeriodUnit::years},
}};

QDateEdit* createDateBox(QWidget* parent)
{
    // The box starts on today's date; the range admits only years 100 to 9999.
    auto* box = new QDateEdit(QDate::currentDate(), parent);
    // The format follows the box's locale, inherited from the window, whose setLocale runs before
    // any control is created.
    box->setDisplayFormat(longDateWithoutWeekday(box->locale()));
    box->setCalendarPopup(true);
    box->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    return box;
}

QLabel* createLabel(const PeriodLayoutControl& row, QWidget* parent)
{
    if (row.id != Id::coverageLabel) {
        return new QLabel(QString::fromUtf8(row.text), parent);
    }
    // Only the coverage label takes its text from coveredYearsText instead of the table.
    auto* label = new QLabel(QString::fromStdString(coveredYearsText()), parent);
    label->setWordWrap(true);  // two lines: longer than the button leaves room for
    return label;
}

QPlainTextEdit* createResultBox(QWidget* parent)
{
    // Read-only, its lines still selected and copied, with the keys too.
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    return box;
}

}  // namespace

PeriodWindow::PeriodWindow()
{
    setWindowTitle(fromUtf8(periodWindowTitle));
    setLocale(windowLocale());  // inherited by the date box
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(periodClientWidth, periodClientHeight);
    setAutoFillBackground(true);
    // Created in table order, which is also the order Tab follows.
    QWidget* group = nullptr;
    QLabel* caption = nullptr;
    for (const PeriodLayoutControl& row : periodWindowLayout()) {
        // group is null until the first group box row, so each group box must come before its
        // radio buttons in the table.
        QWidget* widget = createControl(row, group);
        controls_[indexOf(row.id)] = widget;
        if (row.kind == Kind::groupBox) {
            group = widget;
        }
        if (caption) {
            // A captioned label names the control right after it; an empty label or any other kind
            // of row sets no buddy for the next row.
            caption->setBuddy(widget);  // its mnemonic focuses the control it names
        }
        caption = row.kind == Kind::label && *row.text != '\0' ? qobject_cast<QLabel*>(widget) : nullptr;
    }
    // Set before connectEdits, so these checks cause no recompute; the single first computation
    // runs next.
    radioButton(Id::calendarDaysButton)->setChecked(true);
    radioButton(Id::afterButton)->setChecked(true);
    recompute();
    connectEdits();
}

QWidget* PeriodWindow::createControl(const PeriodLayoutControl& row, QWidget* group)
{
    const QString text = QString::fromUtf8(row.text);
    // A radio button lies in the frame before it, which makes the buttons of
    // a frame one choice; the table's rectangles are the window's.
    QWidget* parent = row.kind == Kind::radioButton ? group : this;
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::label:
        widget = createLabel(row, parent);
        break;
    case Kind::dateBox:
        fromBox_ = createDateBox(parent);
        widget = fromBox_;
        break;
    case Kind::entryBox:
        countBox_ = new QLineEdit(parent);
        widget = countBox_;
        break;
    case Kind::groupBox:
        widget = new QGroupBox(text, parent);
        break;
    case Kind::radioButton:
        widget = new QRadioButton(text, parent);
        break;
    case Kind::resultBox:
        resultBox_ = createResultBox(parent);
        widget = resultBox_;
        break;
    case Kind::button:
        copyButton_ = new QPushButton(text, parent);
        widget = copyButton_;
        break;
    }
    // Table rectangles are in window coordinates, so a child of a group box is shifted by the
    // box's position: a button at (20, 60) in a box at (10, 50) is placed at (10, 10).
    const QPoint origin = parent == this ? QPoint() : parent->pos();
    widget->setGeometry(QRect(QPoint(row.left, row.top) - origin, QSize(row.width, row.height)));
    if (*row.accessibleName != '\0') {
        widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
    }
    return widget;
}

void PeriodWindow::connectEdits()
{
    connect(fromBox_, &QDateEdit::dateChanged, this, &PeriodWindow::recompute);
    connect(countBox_, &QLineEdit::textChanged, this, &PeriodWindow::recompute);
    for (const auto& row : periodWindowLayout()) {
        if (row.kind == Kind::radioButton) {
            // Both buttons of a pick report; only the one turned on counts.
            connect(radioButton(row.id), &QRadioButton::toggled, this,
                    [this](bool on) {
                        // toggled fires for the button being turned off as well, so only the one
                        // turned on triggers recompute, which runs once per pick.
                        if (on) {
                            recompute();
                        }
                    });
        }
    }
    connect(copyButton_, &QPushButton::clicked, this, &PeriodWindow::copySentence);
}

QWidget* PeriodWindow::control(PeriodControlId id) const
{
    return controls_[indexOf(id)];
}

QRadioButton* PeriodWindow::radioButton(PeriodControlId id) const
{
    // qobject_cast gives null for a control that is not a radio button.
    return qobject_cast<QRadioButton*>(control(id));
}

PeriodUnit PeriodWindow::checkedUnit() const
{
    for (const auto& [id, unit] : unitButtons) {
        if (radioButton(id)->isChecked()) {
            return unit;
        }
    }
    return PeriodUnit::calendarDays;  // unreachable: one button of the group is always on
}

PeriodDirection PeriodWindow::checkedDirection() const
{
    // Unless the before button is checked, the direction is after.
    return radioButton(Id::beforeButton)->isChecked() ? PeriodDirection::before : PeriodDirection::after;
}

void PeriodWindow::recompute()
{
    // The date is passed to the core as ISO text (yyyy-MM-dd), and the count as raw text.
    const std::string from = fromBox_->date().toString(Qt::ISODate).toStdString();
    outcome_ = periodOutcome(from, countBox_->text().toStdString(), checkedUnit(), checkedDirection());
    // Copying is only offered when the core produced a period.
    copyButton_->setEnabled(outcome_.period.has_value());
    const QString shown = fromUtf8(periodLinesText(outcome_, "\n"));
    const QString before = resultBox_->toPlainText();
    // Skipping unchanged text keeps the selection in the result box and sends no needless
    // accessibility event.
    if (shown == before) {
        return;
    }
    resultBox_->setPlainText(shown);
    // Read out though the focus stays in the field being edited.
    QAccessibleTextUpdateEvent changed(resultBox_, 0, before, shown);
    QAccessible::updateAccessibility(&changed);
}

void PeriodWindow::copySentence()
{
    const std::string sentence = periodSentence(outcome_);
    // With no period the sentence is empty and the clipboard is left as it was.
    if (!sentence.empty()) {
        QApplication::clipboard()->setText(QString::fromStdString(sentence));
    }
}

void PeriodWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Escape closes the window; Escape with a modifier, and every other key, goes to
    // the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PeriodWindow::showCentred()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // expandedTo keeps the centred rectangle at least as large as the client area. With an
    // available area of 1920 x 1040 at the origin and a 400 x 300 frame, the centres are (959,
    // 519) and (199, 149), so the frame moves to (760, 370).
    const QRect frame(QPoint(), frameGeometry().size().expandedTo(size()));
    move(screen.center() - frame.center());
    fromBox_->setFocus(Qt::ActiveWindowFocusReason);
    show();
    activateWindow();
}

bool asksForPeriodWindow(int argc, const char* const argv[])
{
    // argc must be exactly 2: the program name and the one argument.
    return argc == 2 && argv[1] == periodWindowArgument;
}

int runPeriodWindow()
{
    // The window lives on the stack until the event loop returns.
    PeriodWindow window;
    window.showCentred();
    return QApplication::exec();
}

}  // namespace quendal
