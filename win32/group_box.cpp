#include "group_box.h"

namespace quendal {

GroupBox::GroupBox(HWND handle) : Control(handle) {}

LRESULT GroupBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        // The frame leaves its inside unpainted; themed buttons inside it
        // ask it for their background.
        RECT inside;
        GetClientRect(handle(), &inside);
        FillRect(reinterpret_cast<HDC>(wParam), &inside, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return SendMessageW(GetParent(handle()), message, wParam, lParam);
    default:
        return passOn(message, wParam, lParam);
    }
}

}  // namespace quendal
