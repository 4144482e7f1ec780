#pragma once

#include <windows.h>

#include <vector>

namespace quendal {

class DateBox;
class RuleButton;

// The window's own keys, looked at before the focused control sees them:
// Tab and Shift+Tab walk the focus cycle, Esc closes the window, the arrow
// keys on a rule button choose the neighbouring rule (with Ctrl or Shift
// too), Esc on an open drop-down calendar closes only the calendar.
// Everything else goes on to the control.
class KeyboardRouter {
public:
    KeyboardRouter(HWND window, std::vector<HWND> focusCycle, std::vector<RuleButton*> ruleButtons,
                   std::vector<DateBox*> dateBoxes);

    // True when the key was the window's and is consumed.
    bool translate(const MSG& message);

private:
    void moveFocus(bool forward);
    void stepRule(std::size_t from, bool forward);
    bool calendarOpen() const;
    // Closes the open calendar that target is, lies in or drops from.
    bool closeCalendarOf(HWND target);

    HWND window_;
    std::vector<HWND> focusCycle_;
    std::vector<RuleButton*> ruleButtons_;
    std::vector<DateBox*> dateBoxes_;
};

}  // namespace quendal
