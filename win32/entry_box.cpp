#include "entry_box.h"

#include <imm.h>

#include <string>

#include "form/entry_rules.h"
#include "face_colour.h"
#include "key_codes.h"
#include "wide_text.h"

namespace quendal {

EntryBox::EntryBox(HWND handle, COLORREF textColour) : Control(handle), textColour_(textColour)
{
    // The control's default limit (about 32,000 characters) would cut a
    // long paste and show the value of a different number; 0 lifts it.
    SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
    recalculateFrame();
}

void EntryBox::recalculateFrame()
{
    SetWindowPos(handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Text EntryBox::text() const
{
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(handle())) + 1, L'\0');
    wide.resize(
        static_cast<std::size_t>(GetWindowTextW(handle(), wide.data(), static_cast<int>(wide.size()))));
    return toText(wide);
}

void EntryBox::writeText(const Text& text)
{
    // The control's own change notification for this write is swallowed:
    // the write raises the event itself, once.
    writing_ = true;
    SetWindowTextW(handle(), toWide(text).c_str());
    writing_ = false;
    SendMessageW(handle(), EM_SETSEL, 0, 0);
    SendMessageW(handle(), EM_SCROLLCARET, 0, 0);
    raiseTextChanged();
}

void EntryBox::setInputMode(InputMode mode)
{
    mode_ = mode;
    SendMessageW(handle(), EM_SETREADONLY, mode == InputMode::readOnly, 0);
    repaintWhole();
}

void EntryBox::setBackgroundColour(Colour colour)
{
    if (colour != background_) {
        background_ = colour;
        ownBrush_.reset(colour == systemDefaultColour ? nullptr : CreateSolidBrush(colour));
    }
    repaintWhole();
}

void EntryBox::setSelectionStart(std::int32_t start)
{
    if (start == -1) {
        const WPARAM end = static_cast<WPARAM>(GetWindowTextLengthW(handle()));
        SendMessageW(handle(), EM_SETSEL, end, static_cast<LPARAM>(end));
        SendMessageW(handle(), EM_SCROLLCARET, 0, 0);
    }
}

void EntryBox::setSelectionLength(std::int32_t length)
{
    if (length == -1) {
        SendMessageW(handle(), EM_SETSEL, 0, -1);
        SendMessageW(handle(), EM_SCROLLCARET, 0, 0);
    }
}

void EntryBox::raiseTextChanged()
{
    if (onTextChanged) {
        onTextChanged();
    }
}

void EntryBox::onCommand(WORD code)
{
    if (code == EN_CHANGE && !writing_) {
        raiseTextChanged();
    }
}

COLORREF EntryBox::backgroundColour() const
{
    return background_ == systemDefaultColour ? faceColour() : background_;
}

HBRUSH EntryBox::backgroundBrush(HDC dc) const
{
    return ownBrush_.get() ? ownBrush_.get() : faceBrush(dc);
}

HBRUSH EntryBox::onControlColour(HDC dc)
{
    SetTextColor(dc, textColour_);
    SetBkColor(dc, backgroundColour());
    return backgroundBrush(dc);
}

bool EntryBox::refusesTyped(WPARAM character) const
{
    // Only the integer filter: read-only is the control's own ES_READONLY,
    // which still lets control characters such as Ctrl+C copy.
    return mode_ == InputMode::integerEntry &&
           !acceptsTypedCharacter(mode_, static_cast<std::uint32_t>(character));
}

void EntryBox::normaliseInteger()
{
    const Text current = text();
    const Text cleaned = normalisedIntegerText(current);
    if (cleaned == current) {
        return;
    }
    DWORD selectionStart = 0;
    SendMessageW(handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart), 0);
    writeText(cleaned);
    SendMessageW(handle(), EM_SETSEL, selectionStart, static_cast<LPARAM>(selectionStart));
}

int EntryBox::lineHeight() const
{
    HDC dc = GetDC(handle());
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(handle(), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(handle(), dc);
    return metrics.tmHeight;
}

void EntryBox::centreTextBand(RECT& client) const
{
    InflateRect(&client, -GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER));
    const int inner = client.bottom - client.top;
    const int band = lineHeight();
    if (band < inner) {
        client.top += (inner - band) / 2;
        client.bottom = client.top + band;
    }
}

// Everything outside the text band: the background colour inside a flat
// one-pixel line, the box's border.
void EntryBox::paintFrame()
{
    RECT window;
    GetWindowRect(handle(), &window);
    RECT client;
    GetClientRect(handle(), &client);
    MapWindowPoints(handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    OffsetRect(&window, -window.left, -window.top);

    HDC dc = GetWindowDC(handle());
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &window, backgroundBrush(dc));
    FrameRect(dc, &window, GetSysColorBrush(COLOR_WINDOWFRAME));
    ReleaseDC(handle(), dc);
}

void EntryBox::repaintWhole()
{
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

LRESULT EntryBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (onKeyDown) {
            onKeyDown(calculatorKeyCode(wParam), shiftStateFor(wParam));
        }
        break;
    case WM_CHAR:
        // Enter and Ctrl+Enter: a single-line control inserts nothing and
        // would only beep; keyDown has already reported the key.
        if (wParam == '\r' || wParam == '\n') {
            return 0;
        }
        [[fallthrough]];
    case WM_IME_CHAR:
        // Alt letters arrive as WM_SYSCHAR, which the control never inserts;
        // AltGr characters arrive here and are filtered like any other.
        if (refusesTyped(wParam)) {
            return 0;
        }
        break;
    case WM_IME_COMPOSITION:
        // The system's handling turns a committed string into WM_IME_CHAR,
        // which passes the filter above; the control would insert it whole.
        if (mode_ == InputMode::integerEntry && (lParam & GCS_RESULTSTR)) {
            return DefWindowProcW(handle(), message, wParam, lParam);
        }
        break;
    case WM_KILLFOCUS:
        if (mode_ == InputMode::integerEntry) {
            normaliseInteger();
        }
        break;
    case WM_SETFONT: {
        const LRESULT result = passOn(message, wParam, lParam);
        recalculateFrame();  // the band follows the font's line height
        return result;
    }
    case WM_NCCALCSIZE: {
        const LRESULT result = passOn(message, wParam, lParam);
        centreTextBand(*reinterpret_cast<RECT*>(lParam));  // rgrc[0] or the RECT itself
        return result;
    }
    case WM_NCPAINT:
        paintFrame();
        return 0;
    default:
        break;
    }
    return passOn(message, wParam, lParam);
}

}  // namespace quendal
