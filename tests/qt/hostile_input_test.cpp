/*
 * Drives the main window with extreme or repeated input, namely megabyte pastes, held keys, quick
 * rule switches and dates at the ends of the calendar, and checks that the duration, interval and
 * date boxes end in consistent states. Each slot gets a fresh window from init and closes it in
 * cleanup. Pastes go through the system clipboard and Ctrl+V, so the duration box's own paste
 * handling runs. Long actions are timed only for the log.
 */
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include "text/number_text.h"
#include "qt_text.h"
#include "window_fixture.h"

namespace quendal::testing {

class HostileInputTest : public WindowTestCase {
    Q_OBJECT

private:
    // Times are printed for whoever reads the log; speed is judged in the
    // bench, not here.
    qint64 timed(const std::function<void()>& action)
    {
        QElapsedTimer timer;
        timer.start();
        action();
        return timer.elapsed();
    }

    // Overwrites the system clipboard, then sends Ctrl+V to whichever widget has focus.
    void pasteIntoDuration(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        const qint64 ms = timed([] { press(Qt::Key_V, Qt::ControlModifier); });
        qInfo("paste of %lld characters handled in %lld ms", static_cast<long long>(text.size()),
              static_cast<long long>(ms));
    }

private slots:
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Per the row names, a megabyte of 1s parses to a non-negative int32 and a megabyte of 9s to a
    // negative one; the test branches on the sign it actually gets rather than assuming it.
    void megabyteOfDigitsIsCorrectedOrKept_data()
    {
        QTest::addColumn<QChar>("digit");
        QTest::newRow("ones: wraps positive, kept") << QChar(u'1');
        QTest::newRow("nines: wraps negative, corrected") << QChar(u'9');
    }

    void megabyteOfDigitsIsCorrectedOrKept()
    {
        QFETCH(QChar, digit);
        chooseRule(CalcRule::fromStartAndDuration);
        // 1 << 20 is 1,048,576 characters.
        const QString digits(1 << 20, digit);
        pasteIntoDuration(digits);
        const std::int32_t value = textToInteger(toText(digits));
        // A negative parsed value means the box must have replaced the text with its magnitude as
        // realToText prints it; negating after the cast to double avoids overflow when the value
        // is INT32_MIN.
        if (value < 0) {
            QCOMPARE(duration()->text(), QString::fromStdString(realToText(-static_cast<double>(value))));
        } else {
            QCOMPARE(duration()->text(), digits);
        }
        // The interval is always the shown duration minus one, and pressing Enter must leave it
        // unchanged.
        const std::int32_t shown = textToInteger(toText(duration()->text()));
        QCOMPARE(interval()->text(), QString::number(shown - 1));
        const qint64 ms = timed([] { press(Qt::Key_Return); });
        qInfo("Enter with the long duration handled in %lld ms", static_cast<long long>(ms));
        QCOMPARE(interval()->text(), QString::number(shown - 1));
    }

    void megabyteOfMixedTextIsKeptAsPasted()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        // The piece mixes CJK text, an emoji outside the BMP that takes two UTF-16 units,
        // full-width digits, tab, CR, a control character, letters and a minus sign.
        const QString piece = QStringLiteral("工期\U0001F600１２\t\r\x01 ab-");
        QString mixed;
        // Whole pieces are appended, so the length may pass 1 << 20; the later check therefore
        // compares against mixed.size().
        while (mixed.size() < (1 << 20)) {
            mixed += piece;
        }
        // Pasting 5 first gives an interval of 4, so the next paste can be seen to leave it alone.
        pasteIntoDuration(QStringLiteral("5"));
        QCOMPARE(interval()->text(), QStringLiteral("4"));
        // Selecting all makes the paste replace the 5 instead of extending it.
        duration()->selectAll();
        pasteIntoDuration(mixed);
        // Nothing in front is a number: no correction, the interval stays.
        QCOMPARE(duration()->text().size(), mixed.size());
        QCOMPARE(interval()->text(), QStringLiteral("4"));
        QVERIFY(window().isVisible());
    }

    // A hundred auto-repeat presses and one release must end as a single Enter would: with 45
    // typed, the end is the start plus 44 days and is shown bold.
    void heldEnterRecomputesOnEveryRepeat()
    {
        chooseRule(CalcRule::fromStartAndDuration);
        type(QStringLiteral("45"));
        const QDate start = window().startDateBox()->date();
        for (int repeat = 0; repeat < 100; ++repeat) {
            QTest::keyPress(duration(), Qt::Key_Return, Qt::NoModifier);
        }
        QTest::keyRelease(duration(), Qt::Key_Return, Qt::NoModifier);
        QCOMPARE(window().endDateBox()->date(), start.addDays(44));
        QVERIFY(window().endDateBox()->font().bold());
        QCOMPARE(duration()->text(), QStringLiteral("45"));
        QCOMPARE(interval()->text(), QStringLiteral("44"));
    }

    // Under rule 3, each keypad minus must be swallowed, leaving the cursor at position 2 after
    // "45" and the interval at 44.
    void heldKeypadMinusNeverLeavesASign()
    {
        chooseRule(CalcRule::fromEndAndDuration);
        type(QStringLiteral("45"));
        for (int repeat = 0; repeat < 100; ++repeat) {
            QTest::keyPress(duration(), Qt::Key_Minus, Qt::KeypadModifier);
            QVERIFY(!duration()->text().contains(QLatin1Char('-')));
        }
        QCOMPARE(duration()->text(), QStringLiteral("45"));
        QCOMPARE(duration()->cursorPosition(), 2);
        QCOMPARE(interval()->text(), QStringLiteral("44"));
    }

    // Round r uses rule r % 3 + 1 and cycles through a label click, chooseRule, and arrow keys on
    // the rule buttons. Switching back to rule 1 at the end must restore the start-up 30 and 29.
    void manyQuickRuleSwitchesEndInTheLastRule()
    {
        // A point inside the label's text, so that the click lands on the text.
        const QPoint labelText(100, 10);
        for (int round = 0; round < 200; ++round) {
            const auto rule = static_cast<CalcRule>(round % 3 + 1);
            switch (round % 3) {
            case 0:
                QTest::mouseClick(window().ruleLabel(rule), Qt::LeftButton, Qt::NoModifier, labelText);
                break;
            case 1:
                chooseRule(rule);
                break;
            default:
                window().ruleButton(CalcRule::fromStartAndDuration)->setFocus();
                press(Qt::Key_Down);  // from rule 2 to rule 1... then on to rule 3
                press(Qt::Key_Up);
                press(Qt::Key_Up);
                break;
            }
        }
        // Round 199 is a click on rule 2.
        QVERIFY(window().ruleButton(CalcRule::fromStartAndDuration)->isChecked());
        QVERIFY(!window().ruleButton(CalcRule::fromBothDates)->isChecked());
        QVERIFY(!window().ruleButton(CalcRule::fromEndAndDuration)->isChecked());
        QCOMPARE(duration()->text(), QString());
        QCOMPARE(interval()->text(), QString());
        QCOMPARE(duration()->inputMode(), InputMode::integerEntry);
        QVERIFY(duration()->hasFocus());
        chooseRule(CalcRule::fromBothDates);
        QCOMPARE(interval()->text(), QStringLiteral("29"));
        QCOMPARE(duration()->text(), QStringLiteral("30"));
    }

    // An invalid computed date means the computation is refused, and the box keeps its previous
    // date in normal weight.
    void rangeEndsUnderEveryRule_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QDate>("known");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("computed");  // invalid: refused
        QTest::newRow("rule 2 to the last day")
            << 2 << QDate(9999, 12, 30) << QStringLiteral("2") << QDate(9999, 12, 31);
        QTest::newRow("rule 2 past the last day")
            << 2 << QDate(9999, 12, 31) << QStringLiteral("2") << QDate();
        // 2147483647 is the largest int32, far beyond any span the calendar holds.
        QTest::newRow("rule 2 far past") << 2 << QDate(100, 1, 1) << QStringLiteral("2147483647") << QDate();
        QTest::newRow("rule 3 to the first day")
            << 3 << QDate(100, 1, 2) << QStringLiteral("2") << QDate(100, 1, 1);
        QTest::newRow("rule 3 before the first day")
            << 3 << QDate(100, 1, 1) << QStringLiteral("2") << QDate();
        QTest::newRow("rule 3 far before")
            << 3 << QDate(9999, 12, 31) << QStringLiteral("2147483647") << QDate();
    }

    void rangeEndsUnderEveryRule()
    {
        QFETCH(int, rule);
        QFETCH(QDate, known);
        QFETCH(QString, typed);
        QFETCH(QDate, computed);
        // Rule 2 computes the end from the start; rule 3 computes the start from the end.
        const bool forward = rule == 2;
        DateBox* knownBox = forward ? window().startDateBox() : window().endDateBox();
        DateBox* computedBox = forward ? window().endDateBox() : window().startDateBox();
        // Midnight: later times on the two end days lie off the calendar.
        knownBox->setValue(dateFromParts({static_cast<std::uint16_t>(known.year()),
                                          static_cast<std::uint16_t>(known.month()),
                                          static_cast<std::uint16_t>(known.day()), 0, 0, 0})
                               .value());
        // Read before the rule changes, so that a refused computation can be shown to leave this
        // date unchanged.
        const QDate before = computedBox->date();
        chooseRule(static_cast<CalcRule>(rule));
        type(typed);
        press(Qt::Key_Return);
        if (computed.isValid()) {
            QCOMPARE(computedBox->date(), computed);
            QVERIFY(computedBox->font().bold());
        } else {
            QCOMPARE(computedBox->date(), before);
            QVERIFY(!computedBox->font().bold());
        }
        QVERIFY(!knownBox->font().bold());
        QCOMPARE(knownBox->date(), known);
    }

    // From 0100-01-01 to 9999-12-31 there are 9900 × 365 + 2400 leap days = 3,615,900 days counted
    // inclusively; the interval is one less, as QDate::daysTo gives.
    void widestSpanUnderRuleOne()
    {
        window().startDateBox()->setValue(minDateValue);
        window().endDateBox()->setValue(maxDateValue);
        duration()->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(interval()->text(), QString::number(QDate(100, 1, 1).daysTo(QDate(9999, 12, 31))));
        QCOMPARE(duration()->text(), QStringLiteral("3615900"));
    }
};

}  // namespace quendal::testing

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(quendal::testing::HostileInputTest)
#include "hostile_input_test.moc"
