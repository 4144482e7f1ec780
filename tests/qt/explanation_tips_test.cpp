/*
 * Checks, through a running main window, that the date boxes, the duration and interval boxes, and
 * the rule buttons and labels each carry an explanation tooltip that is also exposed as the
 * widget's accessible description. Each slot starts a fresh window in init and stops it in
 * cleanup, so every test begins from the window's start-up dates. The helpers build the expected
 * text in layers: the fixed formula first, then, once a computation has succeeded, a line with the
 * concrete sum over the two shown dates, and for the duration a further line of working days.
 * Computations are driven as a user would drive them: choose a rule, type into the duration box,
 * then press Enter.
 */
#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "calendar/date_value.h"
#include "words/workdays_words.h"
#include "window_fixture.h"

namespace quendal::testing {

namespace {

// The first line of every duration explanation; checkDaySums and the working-days rows append
// their lines after it, each preceded by a newline.
const QString durationFormula = QStringLiteral("工期天数 = 竣工日期 － 开工日期 + 1（开工、竣工当日都计入）");
const QString intervalFormula = QStringLiteral("间隔天数 = 竣工日期 － 开工日期");

// Fills the %1 and %2 placeholders of the expected sums, e.g. 2026-10-09.
QString isoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Builds a midnight DateValue from a QDate; value() unwraps the result, so only dates that
// dateFromParts accepts may be passed here.
DateValue dayValue(const QDate& date)
{
    return dateFromParts({static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(date.month()),
                          static_cast<std::uint16_t>(date.day()), 0, 0, 0})
        .value();
}

// Returns an empty string when the widget has no accessible interface, which then fails any
// comparison against a non-empty expectation.
QString descriptionOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

}  // namespace

class ExplanationTipsTest : public WindowTestCase {
    Q_OBJECT

private:
    // The tooltip, and the same text read as the accessible description.
    void checkExplanation(QWidget* widget, const QString& expected)
    {
        QCOMPARE(widget->toolTip(), expected);
        QCOMPARE(descriptionOf(widget), expected);
    }

    // Empty forms mean the explanation must be the formula alone, as before a computation or after
    // an error. A non-empty form takes the end date as %1 and the start date as %2, read from the
    // boxes as they stand, so "%1 － %2 = 29 天" over start 2026-09-01 and end 2026-09-29 expects
    // "2026-09-29 － 2026-09-01 = 29 天".
    void checkDaySums(const QString& durationSum, const QString& intervalSum)
    {
        const QDate start = window().startDateBox()->date();
        const QDate end = window().endDateBox()->date();
        const auto sum = [&](const QString& form) {
            // The end date goes first, matching the order of the subtraction in both formulas.
            return form.isEmpty() ? QString() : QChar(u'\n') + form.arg(isoDate(end), isoDate(start));
        };
        // With its sum, the duration's explanation ends with the working days
        // of the shown days, whose counts the core's tests check.
        const QString workdays = durationSum.isEmpty() ? QString() : QChar(u'\n') + workdaysOfShownDays();
        checkExplanation(duration(), durationFormula + sum(durationSum) + workdays);
        checkExplanation(interval(), intervalFormula + sum(intervalSum));
    }

    // The expected phrase comes from spanWorkdays and workdaysPhrase themselves, so this checks
    // only that the window shows it; it is empty when spanWorkdays yields nothing.
    QString workdaysOfShownDays() const
    {
        const auto days = spanWorkdays(dayValue(window().startDateBox()->date()), dayValue(window().endDateBox()->date()));
        return days ? QString::fromStdString(workdaysPhrase(*days)) : QString();
    }

    // Rule 2 from the given start: the duration typed, then Enter.
    void computeFrom(const QDate& start, const QString& durationText)
    {
        window().form().setStartDate(dayValue(start));
        chooseRule(CalcRule::fromStartAndDuration);
        type(durationText);
        press(Qt::Key_Return);
    }

private slots:
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Some rows carry a midday hour, so the expectation also shows that the tip holds only the
    // date and the weekday. The rows reach 0100-01-01 and 9999-12-31, and the days on either side
    // of 1899-12-30.
    void dateBoxesShowTheirDateWithTheWeekday_data()
    {
        QTest::addColumn<bool>("startBox");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first day") << true << QDate(100, 1, 1) << 0 << QStringLiteral("0100年1月1日 星期五");
        QTest::newRow("last day") << false << QDate(9999, 12, 31) << 0
                                  << QStringLiteral("9999年12月31日 星期五");
        QTest::newRow("before 1899-12-30")
            << true << QDate(1899, 12, 29) << 12 << QStringLiteral("1899年12月29日 星期五");
        QTest::newRow("1899-12-30") << false << QDate(1899, 12, 30) << 12
                                    << QStringLiteral("1899年12月30日 星期六");
        QTest::newRow("issue example")
            << false << QDate(2026, 12, 11) << 12 << QStringLiteral("2026年12月11日 星期五");
        QTest::newRow("sunday") << true << QDate(2027, 1, 10) << 12 << QStringLiteral("2027年1月10日 星期日");
    }

    void dateBoxesShowTheirDateWithTheWeekday()
    {
        QFETCH(bool, startBox);
        QFETCH(QDate, date);
        QFETCH(int, hour);
        QFETCH(QString, expected);
        const DateValue value =
            dateFromParts({static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(date.month()),
                           static_cast<std::uint16_t>(date.day()), static_cast<std::uint16_t>(hour), 0, 0})
                .value();
        // The date is set through the form rather than the box, so the test also shows that the
        // box follows the form's value; box->date() drops the hour.
        DateBox* box = startBox ? window().startDateBox() : window().endDateBox();
        if (startBox) {
            window().form().setStartDate(value);
        } else {
            window().form().setEndDate(value);
        }
        QCOMPARE(box->date(), date);
        checkExplanation(box, expected);
    }

    void dateTipFollowsAUserChange()
    {
        // The box needs focus for the key press to reach it.
        window().startDateBox()->setFocus(Qt::TabFocusReason);
        const QDate before = window().startDateBox()->date();
        press(Qt::Key_Up);  // a year on
        QCOMPARE(window().startDateBox()->date(), before.addYears(1));
        // Only the year prefix is checked, because the rest of the tip depends on the start-up
        // date and its weekday.
        QVERIFY(window().startDateBox()->toolTip().startsWith(QStringLiteral("%1年").arg(before.year() + 1)));
    }

    // The start-up dates span 30 days counted inclusively, so the duration sum reads 30 and the
    // interval sum 29.
    void startUpShowsTheConcreteSums()
    {
        checkDaySums(QStringLiteral("%1 － %2 + 1 = 30 天"), QStringLiteral("%1 － %2 = 29 天"));
    }

    // Choosing rule 2 empties both boxes; typing alone computes nothing; Enter sets the end to
    // start plus 44 days, and only then do both sums appear.
    void ruleTwoComputationShowsTheSumOnceTheDatesAgree()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        checkDaySums(QString(), QString());  // both boxes emptied
        type(QStringLiteral("45"));
        checkDaySums(QString(), QString());  // typed, not yet computed: the dates still say 29
        press(Qt::Key_Return);
        checkDaySums(QStringLiteral("%1 － %2 + 1 = 45 天"), QStringLiteral("%1 － %2 = 44 天"));
    }

    // Counts from the 2026 notice: 10-01 to 10-07 off; 2099 and 2100, far past
    // the calendar's years, weekends only.
    void durationExplanationCarriesTheWorkingDays_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("durationText");
        QTest::addColumn<QString>("expected");
        // 2026-09-28 is a Monday; 12 days inclusive end on Friday 2026-10-09, and the working days
        // are 09-28 to 09-30 plus 10-08 and 10-09, giving 5.
        QTest::newRow("National Day inside")
            << QDate(2026, 9, 28) << QStringLiteral("12")
            << QStringLiteral("2026-10-09 － 2026-09-28 + 1 = 12 天\n其中工作日 5 天");
        // The 12 days from 2099-12-28 hold two weekend days, so only the weekends are taken off,
        // leaving 10.
        QTest::newRow("years not covered")
            << QDate(2099, 12, 28) << QStringLiteral("12")
            << QStringLiteral("2100-01-08 － 2099-12-28 + 1 = 12 天\n"
                              "其中工作日 10 天（2099—2100 年的节假日安排尚未收录：只扣除了周末）");
    }

    void durationExplanationCarriesTheWorkingDays()
    {
        QFETCH(QDate, start);
        QFETCH(QString, durationText);
        QFETCH(QString, expected);
        computeFrom(start, durationText);
        checkExplanation(duration(), durationFormula + QChar(u'\n') + expected);
    }

    void errorShowsTheFormulaAlone()
    {
        // Putting the end three days before the start makes the rule 1 computation fail.
        window().endDateBox()->setValue(addDays(window().startDateBox()->value(), -3));
        duration()->setFocus();
        press(Qt::Key_Return);  // recomputes under rule 1
        QCOMPARE(duration()->text(), QStringLiteral("出错！"));
        QCOMPARE(interval()->text(), QStringLiteral("出错！"));
        checkDaySums(QString(), QString());
    }

    // Each rule number is cast to CalcRule, so 1 to 3 must match the enum's values; only rules 2
    // and 3 are expected to mention pressing Enter in the duration box.
    void ruleButtonsAndLabelsExplainTheirRule_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("takes");
        QTest::addColumn<bool>("enterComputes");
        QTest::newRow("rule 1") << 1 << QStringLiteral("由开工日期和竣工日期计算工期天数和间隔天数") << false;
        QTest::newRow("rule 2") << 2 << QStringLiteral("由开工日期和输入的工期天数计算竣工日期和间隔天数")
                                << true;
        QTest::newRow("rule 3") << 3 << QStringLiteral("由竣工日期和输入的工期天数计算开工日期和间隔天数")
                                << true;
    }

    void ruleButtonsAndLabelsExplainTheirRule()
    {
        QFETCH(int, rule);
        QFETCH(QString, takes);
        QFETCH(bool, enterComputes);
        QWidget* button = window().ruleButton(static_cast<CalcRule>(rule));
        const QString text = button->toolTip();
        QVERIFY2(text.contains(takes), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("在工期天数框中按回车键")), enterComputes);
        // The button and its label must carry one and the same text.
        checkExplanation(button, text);
        checkExplanation(window().ruleLabel(static_cast<CalcRule>(rule)), text);
    }

    // The date box's editor is what the pointer rests on; the tip comes
    // from the box, in the window's font.
    void hoveringShowsTheTip()
    {
        auto* editor = window().startDateBox()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        // Sending the ToolTip help event directly shows the tip without moving the pointer;
        // QTRY_VERIFY then polls until it is visible.
        QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), editor->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(editor, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), window().startDateBox()->toolTip());
        QCOMPARE(QToolTip::font().family(), QApplication::font().family());
        // QToolTip is global to the application, so the tip is hidden before the next test runs,
        // which checks that no tip shows.
        QToolTip::hideText();
    }

    // F1 must still reach the duration box's onKeyDown as 112, the Windows VK_F1 code, and must
    // not bring up a tooltip.
    void f1StillReachesTheDurationBox()
    {
        std::vector<std::int32_t> keys;
        duration()->onKeyDown = [&](std::int32_t keyCode, std::int32_t) { keys.push_back(keyCode); };
        duration()->setFocus();
        press(Qt::Key_F1);
        QCOMPARE(keys, std::vector<std::int32_t>{112});
        QVERIFY(!QToolTip::isVisible());
    }
};

}  // namespace quendal::testing

// QTEST_MAIN supplies main with an application object; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(quendal::testing::ExplanationTipsTest)
#include "explanation_tips_test.moc"
