/*
 * Runs the whole program through runProgram with a window factory and checks its exit status: a
 * window closed by Escape or by a close request ends with status 0 after the exit routine has
 * emptied the banner messages, and a factory that throws ends with an error box and -1. As
 * runProgram blocks in its event loop, each test first arms a single-shot timer that looks at the
 * state and then ends the run from inside the loop.
 */
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "window_fixture.h"

namespace quendal::testing {

class ProgramRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void closingEndsTheProgramWithStatusZero_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        // What the platform sends for the close button and for Close in the
        // window menu alike.
        QTest::newRow("close request") << false;
    }

    void closingEndsTheProgramWithStatusZero()
    {
        QFETCH(bool, escape);
        // The timer fires 300 milliseconds into the loop, sees the window the factory built,
        // records what held while it ran, then closes it by the chosen route.
        ProgramState program;
        bool createdBeforeShown = false;
        bool messagesWhileRunning = false;
        MainWindow* built = nullptr;
        QTimer::singleShot(300, [&] {
            // The duration box already showing 30 proves the window was built and set up before
            // the loop ran.
            createdBeforeShown = built && built->durationBox()->text() == QStringLiteral("30");
            messagesWhileRunning = !program.bannerMessages[2].empty();
            if (escape) {
                press(Qt::Key_Escape);
            } else {
                // A close on the native window is what the platform sends for the close button and
                // the window menu.
                built->windowHandle()->close();
            }
        });
        const int status = runProgram(program, [&](const TickClock& clock) {
            auto window = std::make_unique<MainWindow>(clock);
            built = window.get();
            return window;
        });
        QCOMPARE(status, 0);
        QVERIFY(createdBeforeShown);
        QVERIFY(messagesWhileRunning);
        for (const Text& message : program.bannerMessages) {
            QVERIFY(message.empty());  // the exit routine has run
        }
    }

    void windowThatCannotBeBuiltShowsTheErrorAndEndsWithMinusOne()
    {
        QString title;
        QString text;
        QTimer::singleShot(300, [&] {
            // If no message box is up, title and text stay empty and the checks below fail;
            // accepting the box lets runProgram return.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        ProgramState program;
        // The factory throws before any window exists, so runProgram must report the failure
        // itself.
        const int status = runProgram(program, [](const TickClock&) -> std::unique_ptr<MainWindow> {
            throw std::runtime_error("no memory");
        });
        QCOMPARE(status, -1);
        QCOMPARE(title, QStringLiteral("错误"));
        QVERIFY(text.startsWith(QStringLiteral("运行时出错!\n")));
        QVERIFY(text.contains(QStringLiteral("错误信息：载入启动窗口失败")));
    }
};

}  // namespace quendal::testing

QTEST_MAIN(quendal::testing::ProgramRunnerTest)
#include "program_runner_test.moc"
