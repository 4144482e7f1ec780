/*
 * Checks what the window's widgets report to assistive technology through QAccessible, on a window
 * that init starts and cleanup stops for each test. Labels, found by object name, must read as
 * static text named by their caption. The banner's accessible name must follow its caption as
 * ticks change it. The entry boxes must report editable or read-only in step with the chosen rule,
 * and a read-only box must still expose its selection.
 */
#include <QAccessible>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

namespace quendal::testing {

namespace {

QAccessibleInterface* accessibleOf(QObject* object)
{
    // Asks QAccessible for the interface Qt keeps for the object.
    return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

class AccessibilityTest : public WindowTestCase {
    Q_OBJECT

private:
    // Compares the accessible view of a box with the widget itself: readOnly and editable must be
    // opposite, focus is offered in both modes, and the Value text, the text interface's full
    // range and its cursor must all mirror the box, so stale text or a different caret fails here.
    void checkEntryBox(EntryBox* box, bool readOnly)
    {
        QAccessibleInterface* accessible = accessibleOf(box);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->state().readOnly, readOnly);
        QCOMPARE(accessible->state().editable, !readOnly);
        QVERIFY(accessible->state().focusable);
        QCOMPARE(accessible->text(QAccessible::Value), box->text());
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), static_cast<int>(box->text().size()));
        QCOMPARE(text->text(0, text->characterCount()), box->text());
        QCOMPARE(text->cursorPosition(), box->cursorPosition());
    }

private slots:
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    void labelsAreStaticTextNamedByTheirCaption_data()
    {
        // Each row pairs a label's object name with the caption it must announce; the two unit
        // labels share one caption, so only the object name tells them apart.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("start") << QStringLiteral("标签1") << QStringLiteral("开工日期：");
        QTest::newRow("end") << QStringLiteral("标签2") << QStringLiteral("竣工日期：");
        QTest::newRow("interval") << QStringLiteral("标签3") << QStringLiteral("间隔天数：");
        QTest::newRow("interval unit") << QStringLiteral("标签4") << QStringLiteral("天");
        QTest::newRow("duration unit") << QStringLiteral("标签5") << QStringLiteral("天");
        QTest::newRow("duration") << QStringLiteral("标签6") << QStringLiteral("工期天数：");
        QTest::newRow("rule 1") << QStringLiteral("标签7")
                                << QStringLiteral("已知开、竣工日期，计算工期及间隔天数");
        QTest::newRow("rule 2") << QStringLiteral("标签8")
                                << QStringLiteral("已知开工日期及工期天数，计算竣工日期及间隔天数");
        QTest::newRow("rule 3") << QStringLiteral("标签9")
                                << QStringLiteral("已知竣工日期及工期天数，计算开工日期及间隔天数");
    }

    void labelsAreStaticTextNamedByTheirCaption()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QAccessibleInterface* accessible = accessibleOf(window().findChild<Label*>(name));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
    }

    // The banner's caption changes with its ticks, so only the test's own
    // ticks run here: the window's timer may already have moved it, on a
    // slow machine, before the test looks.
    void bannerNameFollowsItsCaption()
    {
        window().findChild<QTimer*>(QStringLiteral("时钟1"))->stop();
        QAccessibleInterface* accessible = accessibleOf(window().bannerLabel());
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), window().bannerLabel()->caption());
        // The index is set directly before the tick handler runs, so the caption it shows is
        // fixed; the accessible name must change with it without any refresh by the test.
        started->program.bannerIndex = 1;
        onBannerTick(window().form(), started->program);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("修改开、竣工日期可计算工期及间隔天数"));
        started->program.bannerIndex = 2;
        onBannerTick(window().form(), started->program);
        QCOMPARE(accessible->text(QAccessible::Name),
                 QStringLiteral("输入工期天数按回车键，即可计算相应的开、竣工日期"));
    }

    void entryBoxesReportTheirInputMode()
    {
        // Both boxes start read-only; a rule that takes a duration, once typed into, makes
        // duration editable while interval stays read-only, and the rule that needs both dates
        // makes it read-only again.
        checkEntryBox(duration(), true);
        checkEntryBox(interval(), true);
        chooseRule(CalcRule::fromStartAndDuration);
        type(QStringLiteral("45"));
        checkEntryBox(duration(), false);
        checkEntryBox(interval(), true);
        chooseRule(CalcRule::fromEndAndDuration);
        checkEntryBox(duration(), false);
        chooseRule(CalcRule::fromBothDates);
        checkEntryBox(duration(), true);
        checkEntryBox(interval(), true);
    }

    void readOnlyBoxStillOffersItsSelection()
    {
        duration()->setFocus();
        // Ctrl+A in the read-only box must still select its whole "30", so the accessible
        // selection reports the range 0 to 2 and the text is unchanged.
        press(Qt::Key_A, Qt::ControlModifier);
        QAccessibleTextInterface* text = accessibleOf(duration())->textInterface();
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 2);
        QVERIFY(accessibleOf(duration())->state().selected);
        QCOMPARE(duration()->text(), QStringLiteral("30"));
    }
};

}  // namespace quendal::testing

QTEST_MAIN(quendal::testing::AccessibilityTest)
#include "accessibility_test.moc"
