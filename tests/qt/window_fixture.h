#pragma once

#include <QApplication>
#include <QDate>
#include <QTest>
#include <memory>

#include "main_window.h"
#include "form/program.h"
#include "program_runner.h"
#include "test_time.h"
#include "window_style.h"

namespace quendal::testing {

// The window as start-up leaves it: built, bound, created, shown and active.
struct StartedWindow {
    StartedWindow()
    {
        useWindowLook();
        window = std::make_unique<MainWindow>(clock);
        window->bindEvents(program);
        onWindowCreated(window->form(), program);
        window->showCentred();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qWarning("window did not become active");
        }
    }

    MainWindow& operator*() const { return *window; }
    MainWindow* operator->() const { return window.get(); }

    const QDate startedOn = QDate::currentDate();  // read before the window is made
    FakeClock clock;
    ProgramState program;
    std::unique_ptr<MainWindow> window;
};

// A box that starts on today shows a day from the one read before it was
// made to the one read now, so that a test running across midnight holds.
inline bool showsToday(const QDate& shown, const QDate& readBefore)
{
    return readBefore <= shown && shown <= QDate::currentDate();
}

// Base of the test classes that drive the started window.
class WindowTestCase : public QObject {
protected:
    void startWindow() { started = std::make_unique<StartedWindow>(); }
    void stopWindow() { started.reset(); }

    MainWindow& window() const { return **started; }
    EntryBox* duration() const { return window().durationBox(); }
    EntryBox* interval() const { return window().intervalBox(); }

    // A click on the rule button's mark, left of its label.
    void chooseRule(CalcRule rule) const
    {
        QTest::mouseClick(window().ruleButton(rule), Qt::LeftButton, Qt::NoModifier, QPoint(6, 12));
    }

    std::unique_ptr<StartedWindow> started;
};

// Keys go where a real keyboard sends them: to the focused control.
inline void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

inline void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

}  // namespace quendal::testing
