/*
 * Drives the period window as a user would, with mouse clicks, key presses and input-method
 * commits, and checks that the result box always matches what periodOutcome computes for the same
 * fields, so the core's own lines are the reference rather than text written out here. Each test
 * gets a fresh window from init, shown centred and waited on until active, and cleanup destroys
 * it, so no test sees another's state. The helpers in the anonymous namespace map the window's
 * control ids and kinds onto the core's units, directions and accessible roles. The rows of
 * periodWindowLayout feed the data-driven tests of tab order, Escape, names, roles and text fit,
 * and the last test checks argument recognition through asksForPeriodWindow without any window.
 */
#include <QAccessible>
#include <QClipboard>
#include <QDateEdit>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "calendar/official_calendar.h"
#include "period_window.h"
#include "window_fixture.h"
#include "window_style.h"

// Registering the id type lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(quendal::PeriodControlId)

namespace quendal::testing {

namespace {

using Id = PeriodControlId;
using Kind = PeriodControlKind;

// What the result box must show for the fields: the core's lines, one a
// line.
QString coreLines(QDate from, const QString& count, PeriodUnit unit, PeriodDirection direction)
{
    // The date goes to the core as an ISO string and the count exactly as typed, so for bad counts
    // the expected text is whatever the core says about that same string.
    const PeriodOutcome outcome = periodOutcome(from.toString(Qt::ISODate).toStdString(), count.toStdString(),
                                                unit, direction);
    // Joined with a newline to match what toPlainText returns from the result box; an outcome with
    // no lines gives an empty string, which the callers reject before comparing.
    QStringList lines;
    for (const std::string& line : outcome.lines) {
        lines << QString::fromStdString(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Any id other than the workdays, months and years buttons falls to calendar days, the
// calendar-days button itself included.
PeriodUnit unitOf(Id button)
{
    switch (button) {
    case Id::workdaysButton:
        return PeriodUnit::workdays;
    case Id::monthsButton:
        return PeriodUnit::months;
    case Id::yearsButton:
        return PeriodUnit::years;
    default:
        return PeriodUnit::calendarDays;
    }
}

// Only the before button gives before; every other id, including ids that are not direction
// buttons, maps to after.
PeriodDirection directionOf(Id button)
{
    return button == Id::beforeButton ? PeriodDirection::before : PeriodDirection::after;
}

// Labels and group boxes are not focus stops; every other kind in the layout table is expected to
// take the focus.
bool takesFocus(Kind kind)
{
    return kind != Kind::label && kind != Kind::groupBox;
}

// Drops every ampersand, so "&Count" becomes "Count"; a doubled "&&" loses both characters.
QString withoutMnemonic(const char* caption)
{
    return QString::fromUtf8(caption).remove(QLatin1Char('&'));
}

// Entry boxes and the result box both expect EditableText; the role after the switch is reached
// only if the kind holds a value none of the cases names.
QAccessible::Role roleOf(Kind kind)
{
    switch (kind) {
    case Kind::label:
        return QAccessible::StaticText;
    case Kind::dateBox:
        return QAccessible::SpinBox;
    case Kind::entryBox:
    case Kind::resultBox:
        return QAccessible::EditableText;
    case Kind::groupBox:
        return QAccessible::Grouping;
    case Kind::radioButton:
        return QAccessible::RadioButton;
    case Kind::button:
        return QAccessible::Button;
    }
    return QAccessible::NoRole;
}

}  // namespace

// Every test works on the window made in init, reaching its controls through control() and the
// typed accessors below.
class PeriodWindowTest : public QObject {
    Q_OBJECT

private:
    // Recreated in init and reset in cleanup, so every test starts from the window's opening
    // state.
    std::unique_ptr<PeriodWindow> window;
    // Compared with the date box through showsToday, so a run that crosses midnight still passes.
    QDate startedOn;  // read before the window is made

    QWidget* control(Id id) const { return window->control(id); }
    // Each cast takes for granted that the window built that id as that widget class.
    QDateEdit* fromBox() const { return qobject_cast<QDateEdit*>(control(Id::fromBox)); }
    QLineEdit* countBox() const { return qobject_cast<QLineEdit*>(control(Id::countBox)); }
    QPlainTextEdit* resultBox() const { return qobject_cast<QPlainTextEdit*>(control(Id::resultBox)); }
    QPushButton* copyButton() const { return qobject_cast<QPushButton*>(control(Id::copyButton)); }
    QString result() const { return resultBox()->toPlainText(); }

    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to whichever widget holds the focus, so a press also tests where the focus
        // really is.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Into the picker by its caption's mnemonic, which selects the year,
    // then the digits of the year, the month and the day.
    void pickDate(QDate date) const
    {
        // Starting from the count box gives the mnemonic a known place to leave from, and the
        // check proves Alt+F reached the picker.
        QTest::mouseClick(countBox(), Qt::LeftButton);
        press(Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), fromBox());
        // Eight digits with no separators: four for the year, then two each for month and day,
        // typed straight through the sections.
        QTest::keyClicks(fromBox(), date.toString(QStringLiteral("yyyyMMdd")));
        QCOMPARE(fromBox()->date(), date);
    }

    // Keys for Latin-1 characters; others come committed by an input method,
    // as full-width digits do.
    static void typeInto(QWidget* box, const QString& text)
    {
        // A QChar at a time, so a string may mix plain and full-width characters.
        for (const QChar c : text) {
            // Below 0x100 the character has a Latin-1 key: '5' (0x35) is clicked, while the
            // full-width '５' (U+FF15) takes the input-method path.
            if (c.unicode() < 0x100) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                // A commit with no preedit text inserts the character at once, as a confirmed
                // input method would.
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(box, &commit);
            }
        }
    }

    void typeCount(const QString& count) const
    {
        // Select all then Backspace clears the box, so the new count replaces the old one; an
        // empty count leaves the box empty.
        QTest::mouseClick(countBox(), Qt::LeftButton);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Backspace);
        typeInto(countBox(), count);
    }

    // A click on the button's mark.
    void choose(Id button) const
    {
        QWidget* radio = control(button);
        // Six pixels in at half height lands on the indicator rather than the caption text.
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
        QVERIFY(qobject_cast<QRadioButton*>(radio)->isChecked());
    }

    // Date, count, unit, direction in that order; each step changes a field, so the lines are
    // recomputed after every one.
    void fill(QDate from, const QString& count, Id unit, Id direction) const
    {
        pickDate(from);
        typeCount(count);
        choose(unit);
        choose(direction);
    }

private slots:
    // Set once for the whole run, before any window is made.
    void initTestCase() { useWindowLook(); }

    void init()
    {
        // Read before construction so it can only be the same day as, or earlier than, the day the
        // box shows.
        startedOn = QDate::currentDate();
        window = std::make_unique<PeriodWindow>();
        window->showCentred();
        // Focus and key events reach the window only once it is active; without this the mnemonic
        // and Tab tests would press into nothing.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup()
    {
        window.reset();
    }

    void startsOnTodayCountingCalendarDaysForward()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("期限计算"));
        // The opening state: today, calendar days, after, focus on the picker, and the coverage
        // text straight from the core.
        QVERIFY(showsToday(fromBox()->date(), startedOn));
        QVERIFY(fromBox()->calendarPopup());
        QVERIFY(qobject_cast<QRadioButton*>(control(Id::calendarDaysButton))->isChecked());
        QVERIFY(qobject_cast<QRadioButton*>(control(Id::afterButton))->isChecked());
        QCOMPARE(QApplication::focusWidget(), fromBox());
        QCOMPARE(qobject_cast<QLabel*>(control(Id::coverageLabel))->text(),
                 QString::fromStdString(coveredYearsText()));
    }

    // Each unit and direction, picked in the window; the box shows what the
    // core computes for those fields, and a few found days are spelt out
    // here as well.
    void showsTheCoreLinesForTheFields_data()
    {
        // The said column holds a fragment the shown lines must contain; rows with an empty
        // QString rely on the core comparison alone, since every string contains the empty one.
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("count");
        QTest::addColumn<Id>("unit");
        QTest::addColumn<Id>("direction");
        QTest::addColumn<QString>("said");
        QTest::newRow("日历天 after, moved past 春节")
            << QDate(2026, 2, 10) << QStringLiteral("5") << Id::calendarDaysButton << Id::afterButton
            << QStringLiteral("第一个工作日 2026年2月24日");
        // The full-width digit exercises the input-method branch of typeInto.
        QTest::newRow("工作日 after, full-width digit")
            << QDate(2026, 2, 10) << QStringLiteral("５") << Id::workdaysButton << Id::afterButton
            << QStringLiteral("2026年2月24日");
        QTest::newRow("个月 after, ends on a make-up Saturday")
            << QDate(2026, 1, 31) << QStringLiteral("1") << Id::monthsButton << Id::afterButton
            << QStringLiteral("期限最后一日为 2026年2月28日（星期六）");
        QTest::newRow("年 after") << QDate(2023, 3, 15) << QStringLiteral("2") << Id::yearsButton
                                 << Id::afterButton << QString();
        QTest::newRow("日历天 before") << QDate(2026, 3, 10) << QStringLiteral("10") << Id::calendarDaysButton
                                     << Id::beforeButton << QStringLiteral("最迟一日为 2026年2月28日");
        QTest::newRow("工作日 before") << QDate(2026, 3, 10) << QStringLiteral("3") << Id::workdaysButton
                                     << Id::beforeButton << QStringLiteral("2026年3月5日");
        QTest::newRow("个月 before") << QDate(2026, 3, 31) << QStringLiteral("1") << Id::monthsButton
                                   << Id::beforeButton << QString();
        QTest::newRow("年 before") << QDate(2025, 6, 30) << QStringLiteral("3") << Id::yearsButton
                                  << Id::beforeButton << QString();
        // A start at the end of the calendar's range with a count that runs past it, so the words
        // about uncovered years must appear.
        QTest::newRow("uncovered years said in words")
            << QDate(2099, 12, 20) << QStringLiteral("20") << Id::workdaysButton << Id::afterButton
            << QStringLiteral("2099—2100 年的节假日安排尚未收录");
    }

    void showsTheCoreLinesForTheFields()
    {
        QFETCH(QDate, from);
        QFETCH(QString, count);
        QFETCH(Id, unit);
        QFETCH(Id, direction);
        QFETCH(QString, said);
        fill(from, count, unit, direction);
        const QString expected = coreLines(from, count, unitOf(unit), directionOf(direction));
        // Guards against an empty expected text making the comparison pass vacuously.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(result(), expected);
        QVERIFY2(result().contains(said), qPrintable(result()));
        // A computed result makes the copy button usable.
        QVERIFY(copyButton()->isEnabled());
    }

    // Every field counts at once: changing only one of them changes the
    // lines.
    void eachEditComputesAgain()
    {
        // The count starts at 7; typeInto below appends without clearing, so the count becomes 70,
        // which the last comparison uses.
        fill(QDate(2026, 3, 2), QStringLiteral("7"), Id::calendarDaysButton, Id::afterButton);
        QString shown = result();
        // Each check compares with the lines of the step before and then records them, so every
        // single edit must change the text.
        const auto changes = [&](const char* what) {
            QVERIFY2(result() != shown, what);
            shown = result();
        };
        typeInto(countBox(), QStringLiteral("0"));
        changes("typed digit");
        choose(Id::workdaysButton);
        changes("unit");
        choose(Id::beforeButton);
        changes("direction");
        pickDate(QDate(2026, 4, 2));
        changes("date");
        QCOMPARE(result(), coreLines(QDate(2026, 4, 2), QStringLiteral("70"), PeriodUnit::workdays,
                                     PeriodDirection::before));
    }

    // Counts the core rejects, plus two starts where a count of 100 runs off either end of the
    // date range.
    void badInputShowsTheCoreLine_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("count");
        QTest::addColumn<Id>("direction");
        QTest::newRow("not a whole number") << QDate(2026, 3, 10) << QStringLiteral("1.5") << Id::afterButton;
        QTest::newRow("letters") << QDate(2026, 3, 10) << QStringLiteral("abc") << Id::afterButton;
        QTest::newRow("zero") << QDate(2026, 3, 10) << QStringLiteral("0") << Id::afterButton;
        QTest::newRow("negative") << QDate(2026, 3, 10) << QStringLiteral("-3") << Id::afterButton;
        QTest::newRow("past the calendar") << QDate(9999, 12, 1) << QStringLiteral("100") << Id::afterButton;
        QTest::newRow("before the calendar") << QDate(100, 1, 5) << QStringLiteral("100") << Id::beforeButton;
    }

    void badInputShowsTheCoreLine()
    {
        QFETCH(QDate, from);
        QFETCH(QString, count);
        QFETCH(Id, direction);
        // A valid count first, so the copy button is known to be enabled and the bad count must be
        // what disables it.
        fill(from, QStringLiteral("1"), Id::calendarDaysButton, direction);
        QVERIFY(copyButton()->isEnabled());
        typeCount(count);
        const QString line = coreLines(from, count, PeriodUnit::calendarDays, directionOf(direction));
        // Every rejected input yields exactly one line from the core.
        QVERIFY(!line.isEmpty() && !line.contains(QLatin1Char('\n')));
        QCOMPARE(result(), line);
        QVERIFY(!copyButton()->isEnabled());  // nothing computed to pass on
    }

    void emptyCountShowsNothing()
    {
        fill(QDate(2026, 3, 10), QStringLiteral("12"), Id::calendarDaysButton, Id::afterButton);
        // Clearing the count leaves the box blank rather than showing a message, and nothing can
        // be copied.
        typeCount(QString());
        QCOMPARE(result(), QString());
        QVERIFY(!copyButton()->isEnabled());
    }

    void copyPutsTheSentenceOnTheClipboard()
    {
        // Seeded first so a clipboard left over from an earlier run cannot make the comparison
        // pass.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        fill(QDate(2026, 2, 10), QStringLiteral("5"), Id::calendarDaysButton, Id::afterButton);
        QTest::mouseClick(copyButton(), Qt::LeftButton);
        const PeriodOutcome outcome = periodOutcome("2026-02-10", "5", PeriodUnit::calendarDays);
        // The button copies the core's sentence for the outcome, not the box's lines.
        QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(periodSentence(outcome)));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("期限计算：2026年2月10日")));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("2026年2月24日")));
    }

    // The lines themselves, selected and copied with the keys alone.
    void resultLinesCopyWithTheKeys()
    {
        fill(QDate(2026, 1, 31), QStringLiteral("1"), Id::monthsButton, Id::afterButton);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // Alt+R puts the focus in the read-only result box, where Ctrl+A and Ctrl+C still select
        // and copy.
        press(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), resultBox());
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), result());
        QVERIFY(result().contains(QStringLiteral("2026年2月28日")));
    }

    void copyWithNothingComputedLeavesTheClipboard()
    {
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // No fill: the fresh window gets a bad count, so both the click and Alt+C must leave the
        // seeded text alone.
        typeCount(QStringLiteral("abc"));
        QTest::mouseClick(copyButton(), Qt::LeftButton);
        press(Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Tab visits every control that takes the focus once, in the table's
    // order, and Shift+Tab goes back the same way; a group of radio buttons
    // is one stop, its checked button, and the picker's Tab first steps
    // through its own year, month and day.
    void tabFollowsTheTable()
    {
        // Non-default unit and direction, so the expected stop in each group is a checked button
        // other than its first.
        fill(QDate(2026, 3, 10), QStringLiteral("12"), Id::workdaysButton, Id::beforeButton);
        std::vector<QWidget*> order;
        // Expected stops come from the table in order: focusable kinds only, and among radio
        // buttons only the checked one.
        for (const PeriodLayoutControl& row : periodWindowLayout()) {
            auto* radio = qobject_cast<QRadioButton*>(control(row.id));
            if (takesFocus(row.kind) && (!radio || radio->isChecked())) {
                order.push_back(control(row.id));
            }
        }
        // Six stops must remain after filtering; a change in the table that alters this count
        // fails here first.
        QCOMPARE(order.size(), std::size_t(6));
        for (const bool forward : {true, false}) {
            const auto step = [forward] { press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier); };
            order.front()->setFocus(Qt::OtherFocusReason);
            std::vector<QWidget*> visited{QApplication::focusWidget()};
            // Presses that leave the focus where it is, as when the picker steps through its own
            // sections, are not recorded; at most 40 presses, stopping after one full round plus
            // the return to the start.
            for (int presses = 0; presses < 40 && visited.size() < order.size() + 1; ++presses) {
                step();
                if (QApplication::focusWidget() != visited.back()) {
                    visited.push_back(QApplication::focusWidget());
                }
            }
            std::vector<QWidget*> expected = order;
            if (!forward) {
                // Backwards from the first stop the next one is the last: for stops A, B, C the
                // expected visit is A, C, B, then A again.
                std::reverse(expected.begin() + 1, expected.end());
            }
            expected.push_back(order.front());  // round again
            QCOMPARE(visited, expected);
        }
    }

    // The captions' mnemonics focus the fields they name; a button's picks it.
    void mnemonicsReachTheirControls_data()
    {
        // Stored as int because press takes an int and casts it back to a key.
        QTest::addColumn<int>("key");
        QTest::addColumn<Id>("reached");
        QTest::newRow("起算日 F") << int(Qt::Key_F) << Id::fromBox;
        QTest::newRow("数量 N") << int(Qt::Key_N) << Id::countBox;
        QTest::newRow("日历天 D") << int(Qt::Key_D) << Id::calendarDaysButton;
        QTest::newRow("工作日 W") << int(Qt::Key_W) << Id::workdaysButton;
        QTest::newRow("个月 M") << int(Qt::Key_M) << Id::monthsButton;
        QTest::newRow("年 Y") << int(Qt::Key_Y) << Id::yearsButton;
        QTest::newRow("之后 A") << int(Qt::Key_A) << Id::afterButton;
        QTest::newRow("之前 B") << int(Qt::Key_B) << Id::beforeButton;
        QTest::newRow("结果 R") << int(Qt::Key_R) << Id::resultBox;
    }

    void mnemonicsReachTheirControls()
    {
        QFETCH(int, key);
        QFETCH(Id, reached);
        // Years and before are chosen so a mnemonic to any other radio button must change the
        // check; the focus starts on the copy button, which no mnemonic here targets.
        fill(QDate(2026, 3, 10), QStringLiteral("12"), Id::yearsButton, Id::beforeButton);
        control(Id::copyButton)->setFocus(Qt::OtherFocusReason);
        press(key, Qt::AltModifier);
        // QTRY_ waits, since the focus may move only after later event processing.
        QTRY_COMPARE(QApplication::focusWidget(), control(reached));
        // For radio buttons the mnemonic must also check the button, not just focus it.
        if (auto* radio = qobject_cast<QRadioButton*>(control(reached))) {
            QTRY_VERIFY(radio->isChecked());
        }
    }

    // Within a group the arrow keys pick the next button, and the lines
    // follow.
    void arrowKeysPickWithinAGroup()
    {
        fill(QDate(2026, 3, 10), QStringLiteral("12"), Id::calendarDaysButton, Id::afterButton);
        press(Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), control(Id::calendarDaysButton));
        // Right moves to the next unit and checks it, and the lines are recomputed for workdays.
        press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), control(Id::workdaysButton));
        QVERIFY(qobject_cast<QRadioButton*>(control(Id::workdaysButton))->isChecked());
        QCOMPARE(result(), coreLines(QDate(2026, 3, 10), QStringLiteral("12"), PeriodUnit::workdays,
                                     PeriodDirection::after));
        press(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), control(Id::afterButton));
        // Down moves within the direction group only; the unit chosen above stays checked.
        press(Qt::Key_Down);
        QVERIFY(qobject_cast<QRadioButton*>(control(Id::beforeButton))->isChecked());
        QVERIFY(qobject_cast<QRadioButton*>(control(Id::workdaysButton))->isChecked());
        QCOMPARE(result(), coreLines(QDate(2026, 3, 10), QStringLiteral("12"), PeriodUnit::workdays,
                                     PeriodDirection::before));
    }

    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<Id>("focused");
        // One row per control that takes the focus, named by its accessible name from the table.
        for (const PeriodLayoutControl& row : periodWindowLayout()) {
            if (takesFocus(row.kind)) {
                QTest::newRow(row.accessibleName) << row.id;
            }
        }
    }

    void escapeClosesTheWindow()
    {
        QFETCH(Id, focused);
        fill(QDate(2026, 3, 10), QStringLiteral("12"), Id::calendarDaysButton, Id::afterButton);
        // Escape must close the window from every control, including the text boxes, which take
        // many keys themselves.
        control(focused)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control(focused));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
    }

    void controlsHaveTheTablesNamesAndRoles_data()
    {
        QTest::addColumn<Id>("id");
        for (const PeriodLayoutControl& row : periodWindowLayout()) {
            // The numeric id joined with the stripped caption keeps row names distinct even where
            // captions repeat or are empty.
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(int(row.id)).arg(withoutMnemonic(row.text))))
                << row.id;
        }
    }

    void controlsHaveTheTablesNamesAndRoles()
    {
        QFETCH(Id, id);
        // The table row for this id gives the kind and the expected names.
        const PeriodLayoutControl& row = periodLayoutControl(id);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(id));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), roleOf(row.kind));
        // A caption without a name of its own is read as it is shown.
        QString name = QString::fromUtf8(row.accessibleName);
        // Without a name in the table, the coverage label is read as the core's coverage text it
        // shows, and any other control as its caption less the mnemonic.
        if (name.isEmpty()) {
            name = id == Id::coverageLabel ? QString::fromStdString(coveredYearsText()) : withoutMnemonic(row.text);
        }
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // Read-only yet focusable, so keyboard and screen-reader users can reach and select the
        // lines.
        if (row.kind == Kind::resultBox) {
            QVERIFY(accessible->state().readOnly);
            QVERIFY(accessible->state().focusable);
        }
    }

    // What a screen reader reads from the result box once told of a change:
    // the lines shown, as text.
    void resultBoxReadsOutTheLines()
    {
        fill(QDate(2026, 2, 10), QStringLiteral("5"), Id::calendarDaysButton, Id::afterButton);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(resultBox());
        // The text interface must exist, and reading from 0 to characterCount covers the whole
        // text.
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), result());
        QVERIFY(text->text(0, text->characterCount()).contains(QStringLiteral("2026年2月24日")));
    }

    // Run again at 144 dpi by CTest: every caption within its rectangle.
    void everyTextFitsItsRectangle_data()
    {
        QTest::addColumn<Id>("id");
        for (const PeriodLayoutControl& row : periodWindowLayout()) {
            if (row.kind != Kind::resultBox) {  // several lines that scroll
                QTest::newRow(qPrintable(QString::number(int(row.id)))) << row.id;
            }
        }
    }

    void everyTextFitsItsRectangle()
    {
        QFETCH(Id, id);
        const PeriodLayoutControl& row = periodLayoutControl(id);
        QWidget* widget = control(id);
        // The widget must have exactly the size its table row gives.
        QCOMPARE(widget->size(), QSize(row.width, row.height));
        // At a scale factor of 1.5 the ratio is checked, so that run truly measures the scaled
        // fonts.
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("1.5")) {
            QCOMPARE(widget->devicePixelRatioF(), 1.5);
        }
        // The widget's own size hint is the default need; the branches below replace it where it
        // does not measure the text.
        QSize needed = widget->sizeHint();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            // A group box needs its title's width plus 16 pixels of margin and one line's height.
            needed = QSize(group->fontMetrics().horizontalAdvance(group->title()) + 16,
                           group->fontMetrics().height());
        } else if (qobject_cast<QLineEdit*>(widget)) {
            needed.setWidth(0);  // holds what is typed, a few digits
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
            // A wrapping label needs the height of its text at its present width; a label whose
            // text wraps to three lines needs three lines' height.
            needed = QSize(0, label->heightForWidth(label->width()));
        }
        QVERIFY2(needed.width() <= widget->width() && needed.height() <= widget->height(),
                 qPrintable(QStringLiteral("needs %1 x %2, has %3 x %4 at ratio %5")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(widget->width())
                                .arg(widget->height())
                                .arg(widget->devicePixelRatioF())));
    }

    void onlyTheOneArgumentOpensThePeriodWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("period");
        // Only "--period" as the sole argument counts: extra arguments, another position, a single
        // dash, other case or an "=value" all fail.
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("--period") << QStringList{QStringLiteral("--period")} << true;
        QTest::newRow("--period and more") << QStringList{QStringLiteral("--period"), QStringLiteral("x")} << false;
        QTest::newRow("another before it") << QStringList{QStringLiteral("-v"), QStringLiteral("--period")} << false;
        QTest::newRow("-period") << QStringList{QStringLiteral("-period")} << false;
        QTest::newRow("--Period") << QStringList{QStringLiteral("--Period")} << false;
        QTest::newRow("--period=1") << QStringList{QStringLiteral("--period=1")} << false;
    }

    void onlyTheOneArgumentOpensThePeriodWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, period);
        // The program name comes first, as argv[0] does.
        std::vector<QByteArray> bytes{QByteArrayLiteral("quendal")};
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toUtf8());
        }
        // Built only after every QByteArray has been pushed, so the pointers into them do not move
        // with a reallocation.
        std::vector<const char*> argv;
        for (const QByteArray& argument : bytes) {
            argv.push_back(argument.constData());
        }
        // The null entry stands at argv[argc]; argc counts the program name, so "--period" alone
        // gives 2.
        argv.push_back(nullptr);
        QCOMPARE(asksForPeriodWindow(static_cast<int>(bytes.size()), argv.data()), period);
    }
};

}  // namespace quendal::testing

// Creates the application object the window tests need and runs every private slot.
QTEST_MAIN(quendal::testing::PeriodWindowTest)
#include "period_window_test.moc"
