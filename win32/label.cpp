#include "label.h"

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
    // Into the buffer of the last paint: the banner's label paints on every
    // tick while it comes into sight, and allocates nothing then.
    caption_.resize(static_cast<std::size_t>(GetWindowTextLengthW(handle())) + 1);
    caption_.resize(static_cast<std::size_t>(
        GetWindowTextW(handle(), caption_.data(), static_cast<int>(caption_.size()))));
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(handle(), WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, textColour_);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    EndPaint(handle(), &paint);
}

}  // namespace quendal
