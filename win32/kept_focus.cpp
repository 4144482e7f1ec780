/*
 * Remembers the focused child when the window goes inactive, and gives that child the focus back
 * on activation or when the window itself is focused.
 */
#include "kept_focus.h"

namespace quendal {

void KeptFocus::showWith(HWND window) const
{
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    if (GetFocus() != control_) {
        SetFocus(control_);
    }
}

void KeptFocus::onActivate(HWND window, WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        // Only a child is recorded, so focus in another window never replaces the kept control.
        if (focus && IsChild(window, focus)) {
            control_ = focus;
        }
        return;
    }
    if (control_ && IsWindow(control_)) {
        SetFocus(control_);
    }
}

void KeptFocus::onSetFocus() const
{
    if (control_) {
        SetFocus(control_);
    }
}

}  // namespace quendal
