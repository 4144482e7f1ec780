#pragma once

#include <windows.h>

namespace quendal {

// The control of a window that has the focus whenever the window is
// active: the focus leaves with the window and comes back to the same
// control.
class KeptFocus {
public:
    void keep(HWND control) { control_ = control; }

    // Shows the window, activated, with the focus on the kept control.
    void showWith(HWND window) const;
    // WM_ACTIVATE of the window.
    void onActivate(HWND window, WPARAM wParam);
    // WM_SETFOCUS of the window: on to the kept control.
    void onSetFocus() const;

private:
    HWND control_ = nullptr;
};

}  // namespace quendal
