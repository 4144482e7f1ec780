/*
 * Filters WM_KEYDOWN before it is dispatched. Esc on an open date box calendar closes that
 * calendar. For the window and its children, Tab walks the focus cycle, Esc closes the window, and
 * the arrow keys on a rule button pick the neighbouring rule. Each search skips hidden or disabled
 * controls through cyclicNeighbour. A true result means the caller neither translates nor
 * dispatches the message.
 */
#include "keyboard_router.h"

#include <algorithm>

#include "date_box.h"
#include "form/focus_cycle.h"
#include "rule_button.h"

namespace quendal {

namespace {

bool takesPart(HWND control)
{
    return IsWindowVisible(control) && IsWindowEnabled(control);
}

bool held(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

}  // namespace

KeyboardRouter::KeyboardRouter(HWND window, std::vector<HWND> focusCycle,
                               std::vector<RuleButton*> ruleButtons, std::vector<DateBox*> dateBoxes)
    : window_(window), focusCycle_(std::move(focusCycle)), ruleButtons_(std::move(ruleButtons)),
      dateBoxes_(std::move(dateBoxes))
{
}

bool KeyboardRouter::translate(const MSG& message)
{
    // Alt combinations come as WM_SYSKEYDOWN and are not the window's.
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    // Esc with a calendar open closes only the calendar, whether the pop-up
    // has the focus (Wine's ignores Esc) or its box kept it (as on Windows).
    if (message.wParam == VK_ESCAPE && closeCalendarOf(message.hwnd)) {
        return true;
    }
    // Only the window and its children get past here; the calendar check above runs first, so an
    // Esc on a pop-up outside them still closes it.
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) {
        return false;
    }
    switch (message.wParam) {
    case VK_TAB:
        // Ctrl+Tab is left to the control.
        if (held(VK_CONTROL)) {
            return false;
        }
        moveFocus(!held(VK_SHIFT));
        return true;
    case VK_ESCAPE:
        // With Ctrl, Shift or any calendar open, Esc goes on to the control rather than closing
        // the window.
        if (held(VK_CONTROL) || held(VK_SHIFT) || calendarOpen()) {
            return false;
        }
        SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        const auto found =
            std::find_if(ruleButtons_.begin(), ruleButtons_.end(),
                         [&](const RuleButton* button) { return button->handle() == message.hwnd; });
        if (found == ruleButtons_.end()) {
            return false;
        }
        stepRule(static_cast<std::size_t>(found - ruleButtons_.begin()),
                 message.wParam == VK_RIGHT || message.wParam == VK_DOWN);
        return true;
    }
    default:
        return false;
    }
}

void KeyboardRouter::moveFocus(bool forward)
{
    // The cycle member that holds the focus, or is the parent of what does.
    std::size_t current = forward ? focusCycle_.size() - 1 : 0;
    // When no member is found, current keeps its start: the last index going forward, the first
    // going back.
    for (HWND focus = GetFocus(); focus && focus != window_; focus = GetParent(focus)) {
        const auto found = std::find(focusCycle_.begin(), focusCycle_.end(), focus);
        if (found != focusCycle_.end()) {
            current = static_cast<std::size_t>(found - focusCycle_.begin());
            break;
        }
    }
    const std::size_t next = cyclicNeighbour(current, focusCycle_.size(), forward, [&](std::size_t index) {
        return takesPart(focusCycle_[index]);
    });
    // An index outside the cycle means no member takes part, so the focus stays where it is.
    if (next < focusCycle_.size()) {
        SetFocus(focusCycle_[next]);
    }
}

void KeyboardRouter::stepRule(std::size_t from, bool forward)
{
    const std::size_t chosen = cyclicNeighbour(from, ruleButtons_.size(), forward, [&](std::size_t index) {
        return takesPart(ruleButtons_[index]->handle());
    });
    if (chosen >= ruleButtons_.size()) {
        return;
    }
    // Exactly one button ends up checked before raiseClick reports the choice.
    for (std::size_t index = 0; index < ruleButtons_.size(); ++index) {
        ruleButtons_[index]->setChecked(index == chosen);
    }
    ruleButtons_[chosen]->raiseClick();
    SetFocus(ruleButtons_[chosen]->handle());
}

bool KeyboardRouter::calendarOpen() const
{
    // Any open calendar counts, not just one belonging to the focused box.
    return std::any_of(dateBoxes_.begin(), dateBoxes_.end(),
                       [](const DateBox* box) { return box->calendarOpen(); });
}

bool KeyboardRouter::closeCalendarOf(HWND target)
{
    for (DateBox* box : dateBoxes_) {
        const HWND open = box->openCalendar();
        // Matches the pop-up, anything inside it, or the box it drops from; only the first
        // matching box is closed.
        if (open && (target == open || target == box->handle() || IsChild(open, target))) {
            box->closeCalendar();
            return true;
        }
    }
    return false;
}

}  // namespace quendal
