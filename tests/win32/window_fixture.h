#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "date_box.h"
#include "form/duration_entry.h"
#include "entry_box.h"
#include "label.h"
#include "main_window.h"
#include "form/program.h"
#include "rule_button.h"
#include "test_time.h"

namespace quendal::testing {

// Modifier keys held during a key press, as in shiftState.
enum Held : int { none = 0, ctrl = 1, shift = 2, alt = 4 };

// How a message taken from the queue reaches a window: its own deliver,
// as the program's event loop calls it, for either of the windows.
using Delivery = std::function<void(const MSG&)>;
template <class Window> Delivery deliveryTo(Window& window)
{
    return [&window](const MSG& message) { window.deliver(message); };
}

// Delivers what is queued for this thread, for at least the given time (so
// that timers fire) and until the queue is empty.
void processFor(const Delivery& deliver, DWORD milliseconds);

// Key and mouse input as the system queues it: a key goes to the control
// with the focus; a press goes to the control under the point, as client or
// frame input by that control's own hit test. Points in layout pixels from
// the reference control's top-left corner.
void press(const Delivery& deliver, UINT virtualKey, int held = none, bool extended = false);
void type(const Delivery& deliver, const std::string& keys);
void clickAt(MainWindow& window, HWND reference, POINT point);

// Read back as a screen reader would.
std::wstring textOf(HWND control);
std::pair<DWORD, DWORD> selectionOf(HWND control);
bool isChecked(HWND button);
SYSTEMTIME dateOf(HWND dateBox);
LOGFONTW fontOf(HWND control);
LONG fontWeightOf(HWND control);
std::wstring wide(const char* utf8);
void putOnClipboard(const std::wstring& text);
std::wstring clipboardText();

// Days from a to b, dates only.
int daysFrom(const SYSTEMTIME& a, const SYSTEMTIME& b);
// Today's date, local time.
SYSTEMTIME today();
// A box that starts on today shows a day from the one read before it was
// made to the one read now, so that a test running across midnight holds.
bool showsToday(const SYSTEMTIME& shown, const SYSTEMTIME& readBefore);

// The window as start-up leaves it: built, bound, created, shown and
// active, on a tick counter the test drives.
class StartedWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MainWindow& window() const { return *window_; }
    HWND control(ControlId id) const { return window_->control(id); }
    HWND duration() const { return control(ControlId::durationBox); }
    HWND interval() const { return control(ControlId::intervalBox); }
    HWND startDate() const { return control(ControlId::startDateBox); }
    HWND endDate() const { return control(ControlId::endDateBox); }
    HWND ruleButton(int rule) const;
    HWND ruleGroup() const { return control(ControlId::ruleGroup); }
    // 1, 2 or 3 for the only checked rule button, 0 otherwise.
    int checkedRule() const;

    void chooseRule(int rule);  // a click on the button's round mark
    void press(UINT virtualKey, int held = none, bool extended = false)
    {
        testing::press(deliveryTo(*window_), virtualKey, held, extended);
    }
    void type(const std::string& keys) { testing::type(deliveryTo(*window_), keys); }
    void process(DWORD milliseconds = 0) { processFor(deliveryTo(*window_), milliseconds); }

    SYSTEMTIME startedOn_{};  // read before the window is made
    FakeClock clock;
    ProgramState program;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace quendal::testing
