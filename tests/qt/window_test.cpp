/*
 * Qt Test cases that drive the date-calculation window through real key presses, mouse clicks,
 * clipboard pastes and screen grabs, then check dates, day-count texts, bold fonts, check marks,
 * focus and drawn pixels. init starts a fresh window before each slot and cleanup stops it, so no
 * slot sees another's changes. Time has two parts: tests add to started->clock.ticks to move the
 * window's clock past the gate that holds back quick date changes, and they call QTest::qWait so
 * the event loop delivers those changes. changeDateThenAct runs the same sequence with two gaps so
 * two runs can be compared, and inkIn and clickInGroup reduce pixel and hit-testing checks to one
 * call.
 */
#include <QClipboard>
#include <QDateEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "form/duration_entry.h"
#include "text/number_text.h"
#include "form/recalculation.h"
#include "window_fixture.h"

namespace quendal::testing {

namespace {

// The strongest ink in rect: the pixel that differs most from the rect's
// background, read at its top-left corner.
QColor inkIn(const QImage& image, const QRect& rect)
{
    // The top-left pixel of the rect is taken as the background, so a rect that starts on a frame
    // or on ink gives a wrong baseline.
    const QColor background = image.pixelColor(rect.topLeft());
    // Distance is the sum of absolute RGB differences; for example, against a white background,
    // pure red (255,0,0) scores 0+255+255 = 510 and grey (192,192,192) scores 63*3 = 189.
    const auto distance = [&background](const QColor& colour) {
        return std::abs(colour.red() - background.red()) + std::abs(colour.green() - background.green()) +
               std::abs(colour.blue() - background.blue());
    };
    // Starting from the background means an empty or uniform rect returns the background colour
    // itself.
    QColor ink = background;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The comparison is strict, so among equally distant pixels the first one in row-major
            // order is kept.
            if (distance(colour) > distance(ink)) {
                ink = colour;
            }
        }
    }
    return ink;
}

// Empty when no widget has focus, so a comparison against an object name then fails instead of
// crashing.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

}  // namespace

class WindowTest : public WindowTestCase {
    Q_OBJECT

private:
    // Each value is one way the user can act just after two quick date changes; changeDateThenAct
    // performs it by click, label press, arrow, space or typed digit.
    enum class LaterAction { clickRule3, pressLabel9, arrowToRule3, spaceOnRule3, typeDigit };

    // Two user changes of a date box, then a later action, each step gapMs
    // after the previous on the driven clock; returns the state the window
    // ends in once every held change has had its time.
    QStringList changeDateThenAct(LaterAction action, std::uint32_t gapMs)
    {
        // The end date box is the box being changed for every action except typeDigit.
        DateBox* box = window().endDateBox();
        // Under rule 2 the start date is an input, so this case types a duration of 5 first and
        // then changes the start date instead.
        if (action == LaterAction::typeDigit) {
            chooseRule(CalcRule::fromStartAndDuration);
            type(QStringLiteral("5"));
            box = window().startDateBox();
        }
        // TabFocusReason gives the box focus the way keyboard navigation would, so the Up key
        // below acts as a user change.
        box->setFocus(Qt::TabFocusReason);
        for (int change = 0; change < 2; ++change) {
            press(Qt::Key_Up);  // a year on
            QTest::qWait(20);   // the change request reaches the gate
            // Advancing the driven clock by gapMs after each change puts the two changes that far
            // apart; with 50 the second falls inside the gate, with 200 it does not.
            started->clock.ticks += gapMs;
        }
        switch (action) {
        case LaterAction::clickRule3:
            chooseRule(CalcRule::fromEndAndDuration);
            break;
        case LaterAction::pressLabel9:
            clickInGroup(QPoint(100, 84));
            break;
        case LaterAction::arrowToRule3:
            window().ruleButton(CalcRule::fromBothDates)->setFocus();
            press(Qt::Key_Down);
            break;
        case LaterAction::spaceOnRule3:
            window().ruleButton(CalcRule::fromEndAndDuration)->setFocus();
            press(Qt::Key_Space);
            break;
        case LaterAction::typeDigit:
            duration()->setFocus();
            type(QStringLiteral("7"));
            break;
        }
        // A further 1000 ticks moves the clock past any gate, so a change still being held is due
        // before the state is read.
        started->clock.ticks += 1000;
        QTest::qWait(250);  // a held change would be reported by now
        // The state has nine entries: both dates in ISO form, the duration and interval texts, the
        // bold flag of each date box and the check mark of each rule button as 0 or 1.
        QStringList state{window().startDateBox()->date().toString(Qt::ISODate),
                          window().endDateBox()->date().toString(Qt::ISODate), duration()->text(),
                          interval()->text()};
        for (DateBox* each : {window().startDateBox(), window().endDateBox()}) {
            state << (each->font().bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
        }
        for (const CalcRule rule :
             {CalcRule::fromBothDates, CalcRule::fromStartAndDuration, CalcRule::fromEndAndDuration}) {
            state << QString::number(window().ruleButton(rule)->isChecked());
        }
        return state;
    }

    // A press routed by the window to whatever control lies at pos.
    void clickInGroup(QPoint pos)
    {
        // The point is mapped from group coordinates to window coordinates and sent to the window
        // handle, so Qt's own hit-testing picks the control, whether a button or a label above it.
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          window().ruleGroup()->mapTo(&window(), pos));
    }

private slots:
    // Each slot gets a fresh window.
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    void startUpState()
    {
        QCOMPARE(window().windowTitle(), QStringLiteral("Quendal1.0-By:Qorv kelm31"));
        // At start-up the end date is 29 days after the start; the interval shows 29 and the
        // duration 30, one more than the interval.
        QCOMPARE(window().endDateBox()->date(), window().startDateBox()->date().addDays(29));
        QCOMPARE(window().endDateBox()->time(), window().startDateBox()->time());
        QVERIFY(showsToday(window().startDateBox()->date(), started->startedOn));
        QCOMPARE(interval()->text(), QStringLiteral("29"));
        QCOMPARE(duration()->text(), QStringLiteral("30"));
        QVERIFY(window().ruleButton(CalcRule::fromBothDates)->isChecked());
        QVERIFY(!window().ruleButton(CalcRule::fromStartAndDuration)->isChecked());
        QVERIFY(!window().startDateBox()->font().bold());
        QVERIFY(!window().endDateBox()->font().bold());
        QCOMPARE(duration()->inputMode(), InputMode::readOnly);
        // Focus starts on 单选框3 while the rule 1 button is the checked one.
        QCOMPARE(focusName(), QStringLiteral("单选框3"));
        QCOMPARE(window().bannerLabel()->x(), 471);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The expected frame position is computed from the primary screen size minus fixed
        // constants, halved.
        QCOMPARE(window().frameGeometry().topLeft(),
                 QPoint((screen.width() - 471) / 2, (screen.height() - 276) / 2));
        QVERIFY(!window().isMaximized());
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window().minimumSize(), window().maximumSize());
        QVERIFY(!(window().windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void coloursAsDrawn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("ink");
        const QColor red(255, 0, 0);
        const QColor black(0, 0, 0);
        QTest::newRow("duration digits") << QStringLiteral("编辑框_工期天数") << red;
        QTest::newRow("interval digits") << QStringLiteral("编辑框_间隔天数") << QColor(192, 192, 192);
        QTest::newRow("duration caption") << QStringLiteral("标签6") << red;
        QTest::newRow("duration unit") << QStringLiteral("标签5") << red;
        QTest::newRow("interval caption") << QStringLiteral("标签3") << black;
        QTest::newRow("interval unit") << QStringLiteral("标签4") << black;
        QTest::newRow("start caption") << QStringLiteral("标签1") << black;
        QTest::newRow("end caption") << QStringLiteral("标签2") << black;
        QTest::newRow("rule 1 text") << QStringLiteral("标签7") << red;
        QTest::newRow("rule 2 text") << QStringLiteral("标签8") << QColor(0, 0, 255);
        QTest::newRow("rule 3 text") << QStringLiteral("标签9") << QColor(255, 0, 255);
    }

    void coloursAsDrawn()
    {
        QFETCH(QString, control);
        QFETCH(QColor, ink);
        // The window is grabbed once, and every control's ink is read from that one image.
        const QImage shot = window().grab().toImage();
        auto* widget = window().findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        // Inside any frame the control draws.
        const QRect area =
            QRect(widget->mapTo(&window(), QPoint(0, 0)), widget->size()).adjusted(3, 3, -3, -3);
        const QColor drawn = inkIn(shot, area);
        // Anti-aliasing leaves the strongest pixel a few steps off.
        const bool close = std::abs(drawn.red() - ink.red()) <= 16 &&
                           std::abs(drawn.green() - ink.green()) <= 16 &&
                           std::abs(drawn.blue() - ink.blue()) <= 16;
        QVERIFY2(close, qPrintable(drawn.name()));
    }

    void durationBackgroundFollowsTheRule_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("white");
        QTest::newRow("rule 1: face colour") << 1 << false;
        QTest::newRow("rule 2: white") << 2 << true;
        QTest::newRow("rule 3: white") << 3 << true;
    }

    void durationBackgroundFollowsTheRule()
    {
        QFETCH(int, rule);
        QFETCH(bool, white);
        // Another rule is chosen first so the chosen rule is always a change: rule 1 goes through
        // 2, rules 2 and 3 go through 1. The casts rely on the numbers 1 to 3 matching CalcRule
        // values.
        chooseRule(static_cast<CalcRule>(rule == 1 ? 2 : 1));
        chooseRule(static_cast<CalcRule>(rule));
        const QImage shot = window().grab().toImage();
        const QColor face = window().palette().color(QPalette::Window);
        // If the window face were white, the rule 1 and rule 2 rows could not be told apart.
        QVERIFY(face != QColor(Qt::white));
        // The pixel 4 pixels in from the duration box's corner is inside its frame, so it shows
        // the fill colour.
        QCOMPARE(shot.pixelColor(duration()->pos() + QPoint(4, 4)), white ? QColor(Qt::white) : face);
    }

    void everyControlHasItsLayoutNameAndPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("banner") << QStringLiteral("标签10") << QRect(471, 216, 471, 24);
        QTest::newRow("rule 3 label") << QStringLiteral("标签9") << QRect(43, 73, 277, 24);
        QTest::newRow("rule 2 label") << QStringLiteral("标签8") << QRect(42, 45, 277, 24);
        QTest::newRow("rule 1 label") << QStringLiteral("标签7") << QRect(41, 19, 220, 24);
        QTest::newRow("group") << QStringLiteral("分组框1") << QRect(24, 107, 416, 107);
        QTest::newRow("day 1") << QStringLiteral("标签5") << QRect(440, 16, 24, 24);
        QTest::newRow("duration") << QStringLiteral("编辑框_工期天数") << QRect(312, 9, 120, 40);
        QTest::newRow("duration caption") << QStringLiteral("标签6") << QRect(240, 16, 64, 24);
        QTest::newRow("day 2") << QStringLiteral("标签4") << QRect(440, 69, 24, 24);
        QTest::newRow("interval") << QStringLiteral("编辑框_间隔天数") << QRect(312, 62, 120, 40);
        QTest::newRow("interval caption") << QStringLiteral("标签3") << QRect(240, 69, 64, 24);
        QTest::newRow("end date") << QStringLiteral("日期框_竣工日期") << QRect(96, 67, 120, 32);
        QTest::newRow("end caption") << QStringLiteral("标签2") << QRect(24, 69, 64, 24);
        QTest::newRow("start date") << QStringLiteral("日期框_开工日期") << QRect(96, 14, 120, 32);
        QTest::newRow("start caption") << QStringLiteral("标签1") << QRect(24, 16, 64, 24);
        QTest::newRow("rule 1") << QStringLiteral("单选框1") << QRect(24, 21, 328, 24);
        QTest::newRow("rule 2") << QStringLiteral("单选框2") << QRect(24, 47, 328, 24);
        QTest::newRow("rule 3") << QStringLiteral("单选框3") << QRect(24, 74, 328, 24);
    }

    void everyControlHasItsLayoutNameAndPlace()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* control = window().findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        // Geometry is relative to each control's parent; the rule buttons and their labels sit
        // inside the group box.
        QCOMPARE(control->geometry(), geometry);
        // Every row also requires a QTimer child with the name 时钟1 to exist.
        QVERIFY(window().findChild<QTimer*>(QStringLiteral("时钟1")) != nullptr);
    }

    void focusableControlsHaveChineseAccessibleNames()
    {
        // One control of each kind is checked: a date box, the duration box, a rule button and a
        // rule label.
        QCOMPARE(window().startDateBox()->accessibleName(), QStringLiteral("开工日期"));
        QCOMPARE(duration()->accessibleName(), QStringLiteral("工期天数"));
        QCOMPARE(window().ruleButton(CalcRule::fromEndAndDuration)->accessibleName(),
                 QStringLiteral("已知竣工日期及工期天数，计算开工日期及间隔天数"));
        QCOMPARE(window().ruleLabel(CalcRule::fromBothDates)->accessibleName(),
                 QStringLiteral("已知开、竣工日期，计算工期及间隔天数"));
    }

    void typicalRequest()
    {
        const QDate start = window().startDateBox()->date();
        chooseRule(CalcRule::fromStartAndDuration);
        // Choosing rule 2 moves focus to the duration box and makes it accept integers.
        QCOMPARE(focusName(), QStringLiteral("编辑框_工期天数"));
        QCOMPARE(duration()->inputMode(), InputMode::integerEntry);
        type(QStringLiteral("4"));
        // The interval follows each keystroke as duration minus one: "4" gives 3, then "45" gives
        // 44.
        QCOMPARE(interval()->text(), QStringLiteral("3"));
        type(QStringLiteral("5"));
        QCOMPARE(interval()->text(), QStringLiteral("44"));
        // Return applies the duration: the end date becomes start plus 44, and only the computed
        // box is set bold.
        press(Qt::Key_Return);
        QCOMPARE(window().endDateBox()->date(), start.addDays(44));
        QVERIFY(window().endDateBox()->font().bold());
        QVERIFY(!window().startDateBox()->font().bold());
        QCOMPARE(focusName(), QStringLiteral("编辑框_工期天数"));
        QCOMPARE(duration()->text(), QStringLiteral("45"));
    }

    void minusInsideANumberIsCorrectedAway_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("main minus") << int(Qt::NoModifier);
        QTest::newRow("keypad minus") << int(Qt::KeypadModifier);
    }

    void minusInsideANumberIsCorrectedAway()
    {
        QFETCH(int, modifiers);
        chooseRule(CalcRule::fromStartAndDuration);
        type(QStringLiteral("45"));
        // The cursor sits between the 4 and the 5, where a minus would make the text "4-5".
        duration()->setCursorPosition(1);
        press(Qt::Key_Minus, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(duration()->text(), QStringLiteral("45"));
        // After the minus is removed, the cursor is at 2, the end of the text.
        QCOMPARE(duration()->cursorPosition(), 2);
        QCOMPARE(interval()->text(), QStringLiteral("44"));
    }

    void pastedNegativeBecomesPositive()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        QGuiApplication::clipboard()->setText(QStringLiteral("-12"));
        press(Qt::Key_V, Qt::ControlModifier);
        // The minus of the pasted "-12" is dropped, giving 12 with the cursor at its end and an
        // interval of 11.
        QCOMPARE(duration()->text(), QStringLiteral("12"));
        QCOMPARE(duration()->cursorPosition(), 2);
        QCOMPARE(interval()->text(), QStringLiteral("11"));
    }

    // The window hands the calculator GBK bytes: full-width digits and the
    // ideographic space are read as numbers only in that form.
    void gbkTextsCrossTheWidgets()
    {
        const QDate start = window().startDateBox()->date();
        chooseRule(CalcRule::fromStartAndDuration);
        // The pasted text is two full-width digits; it yields a duration of 12 and an interval of
        // 11.
        QGuiApplication::clipboard()->setText(QStringLiteral("１２"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(interval()->text(), QStringLiteral("11"));
        press(Qt::Key_Return);
        QCOMPARE(window().endDateBox()->date(), start.addDays(11));
        // Selecting everything first makes the next paste replace the 12 instead of extending it.
        duration()->selectAll();
        // An ideographic space followed by 7 is read as 7, giving an interval of 6.
        QGuiApplication::clipboard()->setText(QStringLiteral("\u30007"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(interval()->text(), QStringLiteral("6"));
        // Setting GBK bytes through the form must show them decoded in the widget and read back as
        // the same bytes.
        const Text written = toGbk("出错！工期");
        window().form().setIntervalText(written);
        QCOMPARE(interval()->text(), QStringLiteral("出错！工期"));
        QCOMPARE(window().form().intervalText(), written);
    }

    void minimumValueStopsAtTheLargest()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        // The paste is one above the largest 32-bit int, 2147483647. The duration shows that
        // largest value and the interval 2147483646.
        QGuiApplication::clipboard()->setText(QStringLiteral("2147483648"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(duration()->text(), QStringLiteral("2147483647"));
        QCOMPARE(interval()->text(), QStringLiteral("2147483646"));
    }

    // A click takes the focus from the duration box, whose clean-up runs
    // first; the rule then empties both boxes and gives the focus back.
    void ruleClickCleansTheDurationFirst()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        type(QStringLiteral("007"));
        // Leading zeros do not change the value: "007" already gives an interval of 6.
        QCOMPARE(interval()->text(), QStringLiteral("6"));
        std::vector<QString> seen;
        // The hook records each text change and still forwards it, so the interval keeps following
        // the duration.
        duration()->onTextChanged = [&] {
            seen.push_back(duration()->text());
            onDurationTextChanged(window().form());
        };
        // Choosing the rule already in force still runs the rule. The expected texts are "7" from
        // the clean-up as focus leaves, then empty from the rule.
        chooseRule(CalcRule::fromStartAndDuration);
        const std::vector<QString> expected{QStringLiteral("7"), QString()};
        QCOMPARE(seen, expected);
        QCOMPARE(duration()->text(), QString());
        QCOMPARE(interval()->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("编辑框_工期天数"));
    }

    void labelPressLeavesTheFocusAndSkipsTheCleanUp()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        type(QStringLiteral("007"));
        std::vector<QString> seen;
        // This hook only records and does not forward, so only the duration box's own writes are
        // counted.
        duration()->onTextChanged = [&] { seen.push_back(duration()->text()); };
        clickInGroup(QPoint(100, 55));  // on the text of 标签8
        // A press on the label's text empties the box once and never writes the "7" a clean-up
        // would give, since the focus stays in the box.
        QCOMPARE(seen, std::vector<QString>{QString()});
        QCOMPARE(focusName(), QStringLiteral("编辑框_工期天数"));
    }

    void labelAndButtonBothChooseTheirRule_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<int>("rule");
        QTest::newRow("label 8 text") << QPoint(100, 55) << 2;
        QTest::newRow("button 2 mark") << QPoint(30, 59) << 2;
        QTest::newRow("button 2 right of label") << QPoint(340, 59) << 2;
        QTest::newRow("label 9 text") << QPoint(100, 84) << 3;
        QTest::newRow("label 7 text") << QPoint(100, 30) << 1;
    }

    void labelAndButtonBothChooseTheirRule()
    {
        QFETCH(QPoint, where);
        QFETCH(int, rule);
        // Unchecking rule 1 first means the rule 1 row proves a click checks it, instead of
        // finding it already checked.
        window().ruleButton(CalcRule::fromBothDates)->setChecked(false);
        clickInGroup(where);
        for (const CalcRule each :
             {CalcRule::fromBothDates, CalcRule::fromStartAndDuration, CalcRule::fromEndAndDuration}) {
            // Exactly one button must be checked: the one whose CalcRule value equals the row's
            // rule.
            QCOMPARE(window().ruleButton(each)->isChecked(), static_cast<int>(each) == rule);
        }
        QCOMPARE(duration()->inputMode(), rule == 1 ? InputMode::readOnly : InputMode::integerEntry);
    }

    void doubleClickOnALabelSelectsOnce()
    {
        int presses = 0;
        // The handler replaces the label's left-button-down reaction with a counter, so only
        // presses reaching the label are counted.
        window().ruleLabel(CalcRule::fromStartAndDuration)->onLeftButtonDown = [&](int, int, int) {
            ++presses;
        };
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           window().ruleGroup()->mapTo(&window(), QPoint(100, 55)));
        // The second click of the double click must not count as another press.
        QCOMPARE(presses, 1);
    }

    void arrowKeysWalkTheRulesInFocusOrder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("path");
        // From 单选框3, where focus starts, Down or Right visits 2, then 1, then back to 3; Up or
        // Left visits 1, 2, 3.
        const QStringList forward{QStringLiteral("单选框2"), QStringLiteral("单选框1"),
                                  QStringLiteral("单选框3")};
        const QStringList backward{QStringLiteral("单选框1"), QStringLiteral("单选框2"),
                                   QStringLiteral("单选框3")};
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << forward;
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << forward;
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << backward;
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << backward;
        // Any modifier but Alt keeps the window's order, not Qt's positions.
        QTest::newRow("shift down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << forward;
        QTest::newRow("ctrl right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << forward;
        QTest::newRow("ctrl shift up")
            << int(Qt::Key_Up) << int(Qt::ControlModifier | Qt::ShiftModifier) << backward;
        QTest::newRow("meta left") << int(Qt::Key_Left) << int(Qt::MetaModifier) << backward;
    }

    void arrowKeysWalkTheRulesInFocusOrder()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, path);
        // Each step moves the focus, checks only the focused button and prepares the duration box
        // for that rule.
        for (const QString& expected : path) {
            press(key, Qt::KeyboardModifiers(modifiers));
            QCOMPARE(focusName(), expected);
            // The rule number is the last character of the button name, for example 2 for 单选框2.
            const int rule = expected.right(1).toInt();
            for (int each = 1; each <= 3; ++each) {
                QCOMPARE(window().ruleButton(static_cast<CalcRule>(each))->isChecked(), each == rule);
            }
            // selectRule ran: the duration box is prepared for the rule.
            QCOMPARE(duration()->inputMode(), rule == 1 ? InputMode::readOnly : InputMode::integerEntry);
            // Rule 1 shows the start-up duration of 30; rules 2 and 3 empty the box for entry.
            QCOMPARE(duration()->text(), rule == 1 ? QStringLiteral("30") : QString());
        }
    }

    // Alt makes an arrow a system key, which moves nothing.
    void altArrowOnARuleButtonChoosesNothing()
    {
        // Focus goes to 单选框1, which is already the checked button, so any move would show as a
        // focus change.
        window().ruleButton(CalcRule::fromBothDates)->setFocus(Qt::TabFocusReason);
        for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
            press(key, Qt::AltModifier);
            QCOMPARE(focusName(), QStringLiteral("单选框1"));
            QVERIFY(window().ruleButton(CalcRule::fromBothDates)->isChecked());
        }
    }

    void spaceOnTheCheckedButtonChoosesItsRuleAgain()
    {
        // Space on the focused rule 3 button chooses rule 3 and passes the focus to the duration
        // box.
        press(Qt::Key_Space);  // on 单选框3, which has the focus at start-up
        QVERIFY(window().ruleButton(CalcRule::fromEndAndDuration)->isChecked());
        QCOMPARE(focusName(), QStringLiteral("编辑框_工期天数"));
        type(QStringLiteral("12"));
        // The button is already checked here, so this Space can only run the rule again, not
        // change the choice.
        window().ruleButton(CalcRule::fromEndAndDuration)->setFocus();
        press(Qt::Key_Space);
        QVERIFY(window().ruleButton(CalcRule::fromEndAndDuration)->isChecked());
        QCOMPARE(duration()->text(), QString());  // selectRule ran again
        QCOMPARE(interval()->text(), QString());
    }

    void oneUserChoiceRunsSelectRuleOnce_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"click", "label", "arrow", "space"}) {
            QTest::newRow(way) << QString::fromLatin1(way);
        }
    }

    // selectRule writes the duration text once: a write of a rule button's
    // check mark that raised its click would run it again.
    void oneUserChoiceRunsSelectRuleOnce()
    {
        QFETCH(QString, way);
        int durationWrites = 0;
        // Every write of the duration text is counted and forwarded, so the interval still follows
        // as in normal use.
        duration()->onTextChanged = [&] {
            ++durationWrites;
            onDurationTextChanged(window().form());
        };
        if (way == QStringLiteral("click")) {
            chooseRule(CalcRule::fromStartAndDuration);
        } else if (way == QStringLiteral("label")) {
            clickInGroup(QPoint(100, 55));  // on the text of 标签8
        } else if (way == QStringLiteral("arrow")) {
            window().ruleButton(CalcRule::fromBothDates)->setFocus();
            // Up from 单选框1 moves to 单选框2, the rule 2 button, in the window's focus order.
            press(Qt::Key_Up);
        } else {
            window().ruleButton(CalcRule::fromStartAndDuration)->setFocus();
            press(Qt::Key_Space);
        }
        QVERIFY(window().ruleButton(CalcRule::fromStartAndDuration)->isChecked());
        QCOMPARE(duration()->inputMode(), InputMode::integerEntry);
        // One write is the rule emptying the box; a second would mean the rule ran twice.
        QCOMPARE(durationWrites, 1);
    }

    void tabWalksTheFocusCycleBothWays()
    {
        // The forward cycle from 单选框3 has seven stops and ends back on 单选框3.
        const QStringList cycle{QStringLiteral("单选框2"),         QStringLiteral("单选框1"),
                                QStringLiteral("日期框_开工日期"), QStringLiteral("日期框_竣工日期"),
                                QStringLiteral("编辑框_间隔天数"), QStringLiteral("编辑框_工期天数"),
                                QStringLiteral("单选框3")};
        for (const QString& expected : cycle) {
            press(Qt::Key_Tab);
            QCOMPARE(focusName(), expected);
        }
        // Backtab walks the list in reverse from index 5 down to -1. From 单选框3 the first stop is
        // the duration box (index 5) and the last, at -1, is 单选框3 again: seven presses in all.
        for (auto i = cycle.size() - 2; i >= -1; --i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(focusName(), i >= 0 ? cycle.at(i) : QStringLiteral("单选框3"));
        }
        // Moving focus over the rule buttons does not change which one is checked.
        QVERIFY(window().ruleButton(CalcRule::fromBothDates)->isChecked());  // focus chooses nothing
    }

    void tabSkipsAControlThatCannotTakePart_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("hidden") << true;
        QTest::newRow("disabled") << false;
    }

    void tabSkipsAControlThatCannotTakePart()
    {
        QFETCH(bool, hidden);
        if (hidden) {
            window().startDateBox()->hide();
        } else {
            window().startDateBox()->setEnabled(false);
        }
        // Normally the three Tabs reach 单选框2, 单选框1 and the start date box; with that box hidden or
        // disabled the third lands on the end date box.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("日期框_竣工日期"));
    }

    void enterReachesTheDurationBoxUnderRuleOne()
    {
        duration()->setFocus();
        // A programmatic write of the end date, 10 days after the start, is not reported. Only the
        // Return in the read-only duration box recomputes: an interval of 10 and a duration of 11.
        window().endDateBox()->setValue(addDays(window().startDateBox()->value(), 10));
        press(Qt::Key_Return);
        QCOMPARE(interval()->text(), QStringLiteral("10"));
        QCOMPARE(duration()->text(), QStringLiteral("11"));
        QCOMPARE(focusName(), QStringLiteral("编辑框_工期天数"));
    }

    void completionBeforeStartShowsTheError()
    {
        window().endDateBox()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 2; ++i) {
            press(Qt::Key_Down);  // a year back
            // 500 ticks after each change put the two year-back changes far apart, so neither is
            // held.
            started->clock.ticks += 500;
            QTest::qWait(20);
        }
        const QString error = QStringLiteral("出错！");
        // QTRY_COMPARE keeps polling because the result arrives through the event loop once the
        // end date is before the start.
        QTRY_COMPARE(duration()->text(), error);
        QCOMPARE(interval()->text(), error);
    }

    void enterInADateBoxChangesNothing_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const struct {
            const char* name;
            int key;
            int modifiers;
        } keys[] = {{"enter", Qt::Key_Return, Qt::NoModifier},
                    {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier},
                    {"ctrl enter", Qt::Key_Return, Qt::ControlModifier}};
        // Two rules times two date boxes times three keys give 12 rows.
        for (const int rule : {1, 3}) {
            for (const QString& box :
                 {QStringLiteral("日期框_开工日期"), QStringLiteral("日期框_竣工日期")}) {
                for (const auto& key : keys) {
                    QTest::addRow("rule %d, %s, %s", rule, qPrintable(box), key.name)
                        << rule << box << key.key << key.modifiers;
                }
            }
        }
    }

    // A report would recompute: under rule 1 the day boxes from dates that
    // the program has just moved apart, under rule 3 the start date from an
    // empty duration.
    void enterInADateBoxChangesNothing()
    {
        QFETCH(int, rule);
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        chooseRule(static_cast<CalcRule>(rule));
        // This write moves the dates apart without a report, so the day boxes keep their old
        // texts; a recompute would change them.
        window().endDateBox()->setValue(addDays(window().startDateBox()->value(), 10));
        const QDate start = window().startDateBox()->date();
        const QDate end = window().endDateBox()->date();
        const QString intervalBefore = interval()->text();
        const QString durationBefore = duration()->text();
        window().findChild<QWidget*>(box)->setFocus(Qt::TabFocusReason);
        press(key, Qt::KeyboardModifiers(modifiers));
        // Ticks and a real wait give a held change time to be reported before the checks.
        started->clock.ticks += 200;
        QTest::qWait(150);
        QCOMPARE(window().startDateBox()->date(), start);
        QCOMPARE(window().endDateBox()->date(), end);
        QVERIFY(!window().startDateBox()->font().bold());
        QVERIFY(!window().endDateBox()->font().bold());
        QCOMPARE(interval()->text(), intervalBefore);
        QCOMPARE(duration()->text(), durationBefore);
    }

    void userDateChangeRecomputesWhileProgramWritesDoNot()
    {
        window().endDateBox()->setValue(addDays(window().startDateBox()->value(), 100));
        // After 200 ms the interval still shows 29, so the programmatic write of an end date 100
        // days on was not reported.
        QTest::qWait(200);
        QCOMPARE(interval()->text(), QStringLiteral("29"));
        window().endDateBox()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Up);  // a year on
        // The expected interval is read from the boxes after the user change; the duration must
        // then be one more.
        const int expected =
            static_cast<int>(window().startDateBox()->date().daysTo(window().endDateBox()->date()));
        QTRY_COMPARE(interval()->text(), QString::number(expected));
        QCOMPARE(duration()->text(), QString::number(expected + 1));
    }

    void quickSecondChangeStillEndsUpShown()
    {
        window().endDateBox()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Up);
        // The first change is reported, so the gate is now closed for a short while.
        QTRY_VERIFY(interval()->text() != QStringLiteral("29"));
        press(Qt::Key_Up);  // within the gate: held back
        QTest::qWait(150);
        // Moving the clock past the gate lets the held second change through, so the final
        // interval matches both changes.
        started->clock.ticks += 200;
        const int expected =
            static_cast<int>(window().startDateBox()->date().daysTo(window().endDateBox()->date()));
        QTRY_COMPARE(interval()->text(), QString::number(expected));
    }

    void quickActionAfterADateChangeEndsAsAfterAPause_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("click on rule 3") << int(LaterAction::clickRule3);
        QTest::newRow("press on rule 3's label") << int(LaterAction::pressLabel9);
        QTest::newRow("arrow to rule 3") << int(LaterAction::arrowToRule3);
        QTest::newRow("space on rule 3") << int(LaterAction::spaceOnRule3);
        QTest::newRow("digit typed under rule 2") << int(LaterAction::typeDigit);
    }

    // Within 100 ms the second change is held back; it must be reported
    // before the later action is handled, not after it.
    void quickActionAfterADateChangeEndsAsAfterAPause()
    {
        QFETCH(int, action);
        const QStringList quick = changeDateThenAct(static_cast<LaterAction>(action), 50);
        // Restarting gives the slow run the same start-up state as the quick run.
        stopWindow();
        startWindow();
        // A 200-tick gap lets each change through at once, so the two lists differ only if the
        // held change was applied in the wrong order.
        const QStringList paused = changeDateThenAct(static_cast<LaterAction>(action), 200);
        QCOMPARE(quick, paused);
    }

    void computedDateOffTheCalendarIsNotBold()
    {
        // dateFromParts gives a value that must be unwrapped; here the start is two days before
        // the calendar's last day.
        window().startDateBox()->setValue(dateFromParts({9999, 12, 30, 0, 0, 0}).value());
        const QDate endBefore = window().endDateBox()->date();
        chooseRule(CalcRule::fromStartAndDuration);
        type(QStringLiteral("3"));
        // A duration of 3 means start plus 2 days, which is after 9999-12-31; the end date and its
        // plain font must stay as they were.
        press(Qt::Key_Return);  // 10000-01-01 cannot be shown
        QCOMPARE(window().endDateBox()->date(), endBefore);
        QVERIFY(!window().endDateBox()->font().bold());
        // A duration of 2 means start plus 1 day, 9999-12-31, which can be shown, so it is set and
        // made bold.
        duration()->writeText(QStringLiteral("2"));
        press(Qt::Key_Return);
        QCOMPARE(window().endDateBox()->date(), QDate(9999, 12, 31));
        QVERIFY(window().endDateBox()->font().bold());
    }

    void bannerMovesTwoPixelsPerTick()
    {
        Label* banner = window().bannerLabel();
        // The caption can take up to two seconds to appear, longer than the default QTRY timeout.
        QTRY_COMPARE_WITH_TIMEOUT(banner->caption(), QStringLiteral("修改开、竣工日期可计算工期及间隔天数"),
                                  2000);
        QCOMPARE(banner->width(), 216);
        // Starting at 471 and moving two pixels at a time keeps x odd: 471, 469, 467 and so on.
        QVERIFY(banner->x() <= 469 && banner->x() % 2 == 1);
        const int before = banner->x();
        // Moving more than 4 pixels left shows at least three steps within the two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(banner->x() < before - 4, 2000);
    }

    // Destruction moves the focus out of the duration box; its clean-up
    // must not reach the calculator, whose form is already gone.
    void destroyingTheWindowWhileTypingReachesNoHandler()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        type(QStringLiteral("007"));
        int intervalWrites = 0;
        // Counting interval writes shows whether the duration clean-up reached the calculation
        // while the window was being destroyed.
        QObject::connect(interval(), &QLineEdit::textChanged, [&] { ++intervalWrites; });
        // Resetting started destroys the window while focus is still in the duration box with
        // "007" in it.
        started.reset();
        QCOMPARE(intervalWrites, 0);
    }

    void escapeCleansTheDurationAsTheFocusLeaves()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        type(QStringLiteral("007"));
        // Escape takes focus away from the duration box, so its clean-up turns "007" into 7, with
        // an interval of 6.
        press(Qt::Key_Escape);
        QCOMPARE(duration()->text(), QStringLiteral("7"));
        QCOMPARE(interval()->text(), QStringLiteral("6"));
    }

    void escapeWithTheCalendarOpenClosesOnlyTheCalendar()
    {
        DateBox* box = window().startDateBox();
        // The click lands 6 pixels in from the right edge, at mid-height, where the calendar
        // drop-down button is.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 6, box->height() / 2));
        // The open calendar is the active popup; without it the first Escape below would close the
        // window.
        QWidget* calendar = QApplication::activePopupWidget();
        QVERIFY(calendar != nullptr);
        press(Qt::Key_Escape);
        QVERIFY(!calendar->isVisible());
        QVERIFY(window().isVisible());
        // With the popup gone, a second Escape closes the window.
        press(Qt::Key_Escape);
        QVERIFY(!window().isVisible());
    }

    void escapeClosesFromAnyControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("rule button") << QStringLiteral("单选框3");
        QTest::newRow("date box") << QStringLiteral("日期框_开工日期");
        QTest::newRow("duration box") << QStringLiteral("编辑框_工期天数");
    }

    void escapeClosesFromAnyControl()
    {
        QFETCH(QString, control);
        // Escape closes the window whichever kind of control has the focus.
        window().findChild<QWidget*>(control)->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(!window().isVisible());
    }
};

}  // namespace quendal::testing

// QTEST_MAIN supplies the application object the widgets need and runs every private slot in
// order.
QTEST_MAIN(quendal::testing::WindowTest)
#include "window_test.moc"
