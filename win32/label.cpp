/*
 * A STATIC control that paints its own caption. It caches the text and font as WM_SETTEXT and
 * WM_SETFONT pass through. WM_PAINT fills the face colour and draws the cached caption on one
 * line. Left presses go to onLeftButtonDown with the modifiers currently held.
 */
#include "label.h"

#include "face_colour.h"
#include "key_codes.h"

namespace quendal {

Label::Label(HWND handle, COLORREF textColour) : Control(handle), textColour_(textColour)
{
    // The extra slot is for the terminating null, which the length leaves out; the second resize
    // trims to the count actually copied.
    caption_.resize(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1);
    caption_.resize(
        static_cast<std::size_t>(GetWindowTextW(handle, caption_.data(), static_cast<int>(caption_.size()))));
}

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
        // Swallowed, so the second press of a double click raises nothing.
        return 0;
    case WM_SETTEXT: {
        const LRESULT taken = passOn(message, wParam, lParam);
        // The cache changes only when the control accepted the text.
        if (taken) {
            caption_ = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
        }
        return taken;
    }
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        return passOn(message, wParam, lParam);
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
    const HGDIOBJ previous = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, textColour_);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    EndPaint(handle(), &paint);
}

}  // namespace quendal
