#include "group_box.h"

#include "face_colour.h"

namespace quendal {

GroupBox::GroupBox(HWND handle) : Control(handle) {}

HBRUSH GroupBox::onControlColour(HDC dc)
{
    SetTextColor(dc, RGB(0, 0, 0));  // the title, black on every face
    return Control::onControlColour(dc);
}

LRESULT GroupBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        // The frame leaves its inside unpainted; themed buttons inside it
        // ask it for their background.
        RECT inside;
        GetClientRect(handle(), &inside);
        const auto dc = reinterpret_cast<HDC>(wParam);
        FillRect(dc, &inside, faceBrush(dc));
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
