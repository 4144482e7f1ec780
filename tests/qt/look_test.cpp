#include <QStyleOptionGroupBox>
#include <QTest>

#include "window_fixture.h"

namespace quendal::testing {

namespace {

QColor pixelOf(QWidget* widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at);
}

bool isLight(const QColor& colour)
{
    return colour.lightness() >= 128;
}

}  // namespace

class LookTest : public WindowTestCase {
    Q_OBJECT

private:
    QPalette platformPalette_;

private slots:
    void initTestCase() { platformPalette_ = QApplication::palette(); }

    void cleanup()
    {
        stopWindow();
        QApplication::setPalette(platformPalette_);
    }

    // The desktop's palette is in force before the window is built, as the
    // platform theme sets it when the application starts.
    void captionsStandOnALightFace_data()
    {
        QTest::addColumn<QColor>("desktopFace");
        QTest::addColumn<bool>("keepsDesktopPalette");
        QTest::newRow("dark grey desktop") << QColor(50, 50, 50) << false;
        QTest::newRow("black desktop") << QColor(0, 0, 0) << false;
        QTest::newRow("mid grey desktop") << QColor(110, 110, 110) << false;
        QTest::newRow("light desktop") << QColor(230, 225, 220) << true;
    }

    void captionsStandOnALightFace()
    {
        QFETCH(QColor, desktopFace);
        QFETCH(bool, keepsDesktopPalette);
        QPalette desktop(desktopFace);
        QApplication::setPalette(desktop);
        startWindow();
        const QColor face = window().palette().color(QPalette::Window);
        QVERIFY2(isLight(face), qPrintable(face.name()));
        QCOMPARE(face == desktopFace, keepsDesktopPalette);
        // What is painted: the caption labels, the read-only day boxes and
        // the date boxes all stand on a light ground.
        QVERIFY(isLight(pixelOf(window().findChild<Label*>(QStringLiteral("标签1")), QPoint(1, 1))));
        QVERIFY(isLight(pixelOf(window().bannerLabel(), QPoint(1, 1))));
        QVERIFY(isLight(pixelOf(duration(), QPoint(4, 4))));
        QVERIFY(isLight(pixelOf(interval(), QPoint(4, 4))));
        QVERIFY(isLight(pixelOf(window().startDateBox(), QPoint(8, 16))));
    }

    // The inside of the group frame is the window's face, the colour the
    // opaque rule labels fill themselves with: no patch around their texts.
    void groupFrameInsideIsTheFace()
    {
        startWindow();
        QGroupBox* group = window().ruleGroup();
        const QImage shot = group->grab().toImage();
        const QColor labelFill = pixelOf(window().ruleLabel(CalcRule::fromBothDates), QPoint(218, 1));
        QCOMPARE(labelFill, window().palette().color(QPalette::Window));
        for (const QPoint inside : {QPoint(380, 50), QPoint(30, 100), QPoint(400, 20)}) {
            QCOMPARE(shot.pixelColor(inside), labelFill);
        }
    }

    void groupTitleSitsOnTheFrameLineAtTheTopLeft()
    {
        startWindow();
        QGroupBox* group = window().ruleGroup();
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const QRect frame =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
        QCOMPARE(title.top(), 0);
        QVERIFY(frame.top() > title.top() && frame.top() < title.bottom());
        QVERIFY(title.left() > frame.left() && title.left() < 20);
        // Drawn: the line right of the title, broken where the title stands.
        const QImage shot = group->grab().toImage();
        const QColor face = window().palette().color(QPalette::Window);
        QVERIFY(shot.pixelColor(title.right() + 20, frame.top()) != face);
        QVERIFY(shot.pixelColor(frame.left(), 50) != face);
        QCOMPARE(shot.pixelColor(title.left() + 1, frame.top()), face);
    }
};

}  // namespace quendal::testing

QTEST_MAIN(quendal::testing::LookTest)
#include "look_test.moc"
