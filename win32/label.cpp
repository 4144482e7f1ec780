#include "label.h"

#include <string>

#include "face_colour.h"
#include "key_codes.h"

namespace quendal {

Label::Label(HWND handle, COLORREF textColour) : Control(handle), textColour_(textColour) {}

LRESULT Label::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // painted whole in WM_PAINT
    case WM_LBUTTONDOWN:
        if (onLeftButtonDown) {
            onLeftButtonDown(LOWORD(lParam), HIWORD(lParam), currentShiftState());
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        return 0;
    default:
        return passOn(message, wParam, lParam);
    }
}

void Label::paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle(), &paint);
    RECT area;
    GetClientRect(handle(), &area);
    FillRect(dc, &area, faceBrush(dc));
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(handle())) + 1, L'\0');
    caption.resize(
        static_cast<std::size_t>(GetWindowTextW(handle(), caption.data(), static_cast<int>(caption.size()))));
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(handle(), WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, textColour_);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    EndPaint(handle(), &paint);
}

}  // namespace quendal
