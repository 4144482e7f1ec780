#include <QScreen>
#include <QTest>

#include "window_fixture.h"

namespace quendal::testing {

// Run once for each screen in screens/ and once on the default offscreen
// screen (see CMakeLists.txt).
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void frameIsCentredOnThePrimaryScreen()
    {
        struct Placement {
            QSize screen;
            QPoint frame;
        };
        // Truncating division: a screen narrower than the window puts the
        // frame's left edge off it.
        const Placement placements[] = {
            {QSize(400, 300), QPoint(-35, 12)},
            {QSize(1024, 768), QPoint(276, 246)},
            {QSize(800, 800), QPoint(164, 262)},
        };
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const auto found = std::find_if(std::begin(placements), std::end(placements),
                                        [&screen](const Placement& each) { return each.screen == screen; });
        QVERIFY2(found != std::end(placements), "no placement known for this screen");
        StartedWindow started;
        QCOMPARE(started->frameGeometry().topLeft(), found->frame);
    }
};

}  // namespace quendal::testing

QTEST_MAIN(quendal::testing::PlacementTest)
#include "placement_test.moc"
