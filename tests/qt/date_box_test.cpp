/*
 * Drives two DateBox widgets that share one DateChangeGate, with a FakeClock the test advances by
 * hand and a QtRetryTimer whose callback asks the gate to deliver what it holds. Values written by
 * the program through setValue must never report; a user change reports once, after its key event
 * has returned; and a change that comes within 100 ms of the last report is held until the clock
 * has moved past, then delivered by the retry timer. Other tests cover the value range and
 * rounding, the font, and the date pattern chosen for each locale and width.
 */
#include <QLineEdit>
#include <QTest>

#include "date_box.h"
#include "qt_retry_timer.h"
#include "window_fixture.h"

namespace quendal::testing {

// Two date boxes sharing one gate, as in the window, with their reports
// counted.
class DateBoxTest : public QObject {
    Q_OBJECT

private:
    // The gate is given this clock, so real waiting never opens it: a test opens it only by adding
    // to ticks.
    FakeClock clock;
    std::unique_ptr<QtRetryTimer> retryTimer;
    std::unique_ptr<DateChangeGate> gate;
    std::unique_ptr<QWidget> host;
    DateBox* start = nullptr;
    DateBox* end = nullptr;
    DateValue boxesMadeAfter{};  // the time read before the boxes were made
    int startReports = 0;
    int endReports = 0;

    // A user change: the Up key on the focused year section.
    void stepYearUp(DateBox* box)
    {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Up);
    }

private slots:
    void init()
    {
        useWindowLook();
        clock.ticks = 1000;
        // The callback reads gate only when the timer fires, so the timer can be made before the
        // gate that takes a reference to it.
        retryTimer = std::make_unique<QtRetryTimer>([this] { gate->deliverPending(); });
        gate = std::make_unique<DateChangeGate>(clock, *retryTimer);
        host = std::make_unique<QWidget>();
        boxesMadeAfter = currentDateTime();
        // start gets a 12-pixel font of its own; end, given nullopt, follows the application font,
        // as boldOnTheBoxesOwnFontOrTheDefault checks.
        start = new DateBox(*gate, 12, host.get());
        end = new DateBox(*gate, std::nullopt, host.get());
        start->setGeometry(10, 10, 120, 32);
        end->setGeometry(10, 50, 120, 32);
        startReports = endReports = 0;
        start->onDateChanged = [this] { ++startReports; };
        end->onDateChanged = [this] { ++endReports; };
        host->show();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
    }

    void cleanup()
    {
        // The boxes are children of host and were made with the gate, so host is destroyed first.
        host.reset();
        gate.reset();
    }

    void startsOnTodayNow()
    {
        // Between the time read before the box was made and the time now,
        // however long the machine took.
        QVERIFY(boxesMadeAfter <= start->value());
        QVERIFY(start->value() <= currentDateTime());
        QCOMPARE(start->minimumDate(), QDate(100, 1, 1));
        QCOMPARE(start->maximumDate(), QDate(9999, 12, 31));
        QVERIFY(start->calendarPopup());
    }

    void programWriteReportsNothingNowOrLater()
    {
        // Program writes must stay silent even after the retry timer has had 250 ms to fire.
        start->setValue(at(2026, 12, 11));
        end->setValue(at(2027, 1, 9));
        QTest::qWait(250);
        QCOMPARE(startReports + endReports, 0);
        QCOMPARE(start->date(), QDate(2026, 12, 11));
    }

    void userChangeIsReportedLaterOnce()
    {
        start->setValue(at(2026, 12, 11));
        // No report inside the key press; one arrives from the event loop, and the 150 ms wait
        // after it shows no second one follows.
        stepYearUp(start);
        QCOMPARE(startReports, 0);  // not inside the picker's signal
        QTRY_COMPARE(startReports, 1);
        QTest::qWait(150);
        QCOMPARE(startReports, 1);
        QCOMPARE(start->date(), QDate(2027, 12, 11));
    }

    void userEditKeepsTheTimeOfDay()
    {
        start->setValue(at(2026, 12, 11, 15, 4, 7));
        // Only the year steps: 15:04:07 on 2026-12-11 becomes 15:04:07 on 2027-12-11.
        stepYearUp(start);
        QTRY_COMPARE(startReports, 1);
        QCOMPARE(partsFromDate(start->value()), (DateParts{2027, 12, 11, 15, 4, 7}));
    }

    void gateDropsASoonChangeButReportsItOnceItPasses()
    {
        start->setValue(at(2026, 12, 11));
        end->setValue(at(2027, 1, 9));
        // start's report closes the shared gate for end as well.
        stepYearUp(start);
        QTRY_COMPARE(startReports, 1);
        clock.ticks += 100;  // exactly 100 ms later: still closed
        stepYearUp(end);
        QTest::qWait(300);
        QCOMPARE(endReports, 0);
        // 201 ms after start's report the gate has passed, and the held change to end arrives once
        // through the retry timer, with no further key.
        clock.ticks += 101;
        QTRY_COMPARE(endReports, 1);
        QTest::qWait(300);
        QCOMPARE(endReports, 1);
        QCOMPARE(startReports, 1);
    }

    void heldKeyReportsTheFirstAndTheLastChange()
    {
        start->setValue(at(2026, 12, 11));
        start->setFocus(Qt::TabFocusReason);
        // Five repeats 30 ms apart all fall inside the gate, so only the first reports at once
        // while the year still steps each time, 2026 to 2031; adding 200 ms then lets the last
        // change through as the second report.
        for (int repeat = 0; repeat < 5; ++repeat) {
            QTest::keyClick(start, Qt::Key_Up);
            QCoreApplication::processEvents();
            clock.ticks += 30;
        }
        QCOMPARE(startReports, 1);
        QCOMPARE(start->date(), QDate(2031, 12, 11));
        clock.ticks += 200;
        QTRY_COMPARE(startReports, 2);
    }

    void changeAfterTheGateIsReportedAtOnce()
    {
        stepYearUp(start);
        QTRY_COMPARE(startReports, 1);
        clock.ticks += 101;
        stepYearUp(start);
        QTRY_COMPARE(startReports, 2);
    }

    void tickCounterWrapsAround()
    {
        // The counter starts 16 ticks before its 32-bit wrap, so the gate must measure elapsed
        // time across the wrap rather than compare raw counts.
        clock.ticks = 0xFFFFFFF0u;
        stepYearUp(start);
        QTRY_COMPARE(startReports, 1);
        clock.ticks = 0x60;  // 112 ms later across the wrap
        stepYearUp(start);
        QTRY_COMPARE(startReports, 2);
    }

    void writesValuesToTheNearestSecond()
    {
        // The fraction is kept exactly while the date shows 2023-03-15; then 0.4 seconds past noon
        // rounds down to second 0 and 0.6 seconds up to second 1.
        start->setValue(45000.7);
        QCOMPARE(start->date(), QDate(2023, 3, 15));
        QCOMPARE(start->value(), 45000.7);
        start->setValue(at(2026, 1, 1, 12, 0, 0) + 0.4 / 86400);
        QCOMPARE(partsFromDate(start->value())->second, 0);
        start->setValue(at(2026, 1, 1, 12, 0, 0) + 0.6 / 86400);
        QCOMPARE(partsFromDate(start->value())->second, 1);
    }

    void refusesDatesOffTheCalendar()
    {
        start->setValue(at(2026, 12, 11));
        const DateValue before = start->value();
        // Each value off the calendar leaves the previous value in place, while the first and last
        // days themselves are accepted.
        for (const DateValue outside : {3000000.0, maxDateValue + 0.5, minDateValue - 1.0}) {
            start->setValue(outside);
            QCOMPARE(start->value(), before);
        }
        start->setValue(maxDateValue);
        QCOMPARE(start->date(), QDate(9999, 12, 31));
        start->setValue(minDateValue);
        QCOMPARE(start->date(), QDate(100, 1, 1));
    }

    void writingZeroMeansNow()
    {
        start->setValue(at(2000, 1, 1));
        const QDate before = QDate::currentDate();
        // Zero is read as now; the day taken before the write is passed with the shown date to
        // showsToday.
        start->setValue(0.0);
        QVERIFY(showsToday(start->date(), before));
    }

    void boldOnTheBoxesOwnFontOrTheDefault()
    {
        start->setBold(true);
        QVERIFY(start->font().bold());
        QCOMPARE(start->font().pixelSize(), 12);
        end->setBold(true);
        QVERIFY(end->font().bold());
        QCOMPARE(end->font().family(), QApplication::font().family());
        QCOMPARE(end->font().pixelSize(), QApplication::font().pixelSize());
        end->setBold(false);
        QCOMPARE(end->font().weight(), QFont::Normal);
        QCOMPARE(end->font().family(), QApplication::font().family());
    }

    void showsTheLongDateWithoutTheWeekday_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
        QTest::newRow("en_US") << QStringLiteral("en_US");
        QTest::newRow("de_DE") << QStringLiteral("de_DE");
        QTest::newRow("C") << QStringLiteral("C");
    }

    void showsTheLongDateWithoutTheWeekday()
    {
        QFETCH(QString, locale);
        // Excluding "ddd" also excludes "dddd"; the pattern must keep a four-digit year and a
        // month, with no comma left at either end, and the C locale must give the same pattern as
        // Chinese (China).
        const QString pattern = longDateWithoutWeekday(QLocale(locale));
        QVERIFY2(!pattern.contains(QStringLiteral("ddd")), qPrintable(pattern));
        QVERIFY(pattern.contains(QStringLiteral("yyyy")));
        QVERIFY(pattern.contains(QLatin1Char('M')));
        QVERIFY(!pattern.startsWith(QLatin1Char(',')) && !pattern.endsWith(QLatin1Char(',')));
        if (locale == QStringLiteral("C")) {
            QCOMPARE(pattern, longDateWithoutWeekday(QLocale(QLocale::Chinese, QLocale::China)));
        }
    }

    // A box shows the locale's long date only where its widest form fits in
    // bold, Chinese included; else the short date with the whole year. The
    // style stays with the box whatever its date and weight.
    void wholeDateUnderEachLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");  // 12 December 2026
        QTest::newRow("en_US") << QStringLiteral("en_US") << 120 << QStringLiteral("12/12/2026");
        QTest::newRow("en_GB") << QStringLiteral("en_GB") << 120 << QStringLiteral("12/12/2026");
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << 120 << QStringLiteral("12.12.2026");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << 120 << QStringLiteral("2026年12月12日");
        QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << 120 << QStringLiteral("2026年12月12日");
        // Narrower than "2026年12月28日" in bold, as a larger font makes it.
        QTest::newRow("zh_CN narrow") << QStringLiteral("zh_CN") << 100 << QStringLiteral("2026/12/12");
    }

    void wholeDateUnderEachLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        QFETCH(QString, shown);
        // Set on host, the locale reaches both boxes as its children.
        host->setLocale(QLocale(locale));
        for (DateBox* box : {start, end}) {
            box->resize(width, box->height());
            QLineEdit* text = box->findChild<QLineEdit*>();
            box->setValue(at(2026, 12, 12));
            QCOMPARE(text->text(), shown);
            const QString pattern = box->displayFormat();
            box->setBold(true);
            // Days 22 to 28 of every month cover all weekdays with two-digit days; each bold text
            // must fit the edit's content width less its margins.
            for (int month = 1; month <= 12; ++month) {
                for (int day = 22; day <= 28; ++day) {  // every weekday
                    box->setValue(at(2026, month, day));
                    // QLineEdit keeps two pixels either side of its text.
                    QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <=
                                 text->contentsRect().width() - 4,
                             qPrintable(text->text()));
                }
            }
            box->setBold(false);
            box->setValue(at(2026, 5, 1));  // a short long date: the style stays
            QCOMPARE(box->displayFormat(), pattern);
        }
    }

    void longestDateFitsTheBox()
    {
        // 28 December 2027 in the default locale and weight must draw narrower than the edit.
        start->setValue(at(2027, 12, 28));
        QLineEdit* text = start->findChild<QLineEdit*>();
        QVERIFY(text != nullptr);
        QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) < text->width(),
                 qPrintable(text->text()));
    }
};

}  // namespace quendal::testing

QTEST_MAIN(quendal::testing::DateBoxTest)
#include "date_box_test.moc"
