#include "period_window.h"

#include <commctrl.h>

#include <cstring>
#include <string>
#include <string_view>

#include "calendar/date_value.h"
#include "calendar/official_calendar.h"
#include "face_colour.h"
#include "top_window.h"
#include "wide_text.h"
#include "words/period_deadline.h"

namespace quendal {

namespace {

using Id = PeriodControlId;
using Kind = PeriodControlKind;

constexpr const wchar_t* windowClassName = L"QuendalPeriodWindow";

// The radio buttons of each group with what they choose.
constexpr std::pair<Id, PeriodUnit> unitButtons[] = {
    {Id::calendarDaysButton, PeriodUnit::calendarDays},
    {Id::workdaysButton, PeriodUnit::workdays},
    {Id::monthsButton, PeriodUnit::months},
    {Id::yearsButton, PeriodUnit::years},
};
constexpr std::pair<Id, PeriodDirection> directionButtons[] = {
    {Id::afterButton, PeriodDirection::after},
    {Id::beforeButton, PeriodDirection::before},
};

struct NativeControl {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

// No WS_CLIPSIBLINGS, as in a dialog: a group box lies above its radio
// buttons in the stacking order and would clip them away. It paints only
// its frame and title; the window, which does not clip its children
// either, paints the face inside.
NativeControl nativeOf(const PeriodLayoutControl& row)
{
    switch (row.kind) {
    case Kind::label:
        // Captions draw their mnemonic and, single lines, sit in the middle
        // of their height; the calendar's note is the core's text and wraps.
        return {WC_STATICW, row.id == Id::coverageLabel ? DWORD{SS_LEFT | SS_NOPREFIX} : DWORD{SS_LEFT | SS_CENTERIMAGE},
                0};
    case Kind::dateBox:
        return {DATETIMEPICK_CLASSW, DTS_SHORTDATECENTURYFORMAT | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Kind::entryBox:
        return {WC_EDITW, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Kind::groupBox:
        return {WC_BUTTONW, BS_GROUPBOX, 0};
    case Kind::radioButton:
        return {WC_BUTTONW, BS_AUTORADIOBUTTON, 0};  // the tab stop follows the checked one
    case Kind::resultBox:
        return {WC_EDITW, ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                WS_EX_CLIENTEDGE};
    case Kind::button:
        return {WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0};
    }
    return {WC_STATICW, 0, 0};
}

// The unit and the direction a window starts with.
bool isCheckedAtStart(Id id)
{
    return id == Id::calendarDaysButton || id == Id::afterButton;
}

std::wstring textOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

bool asksForPeriodWindow(const wchar_t* commandLine)
{
    // Read here rather than with CommandLineToArgvW, whose shell32 every
    // start of the calculator would otherwise load. The program's name is
    // quoted or ends at the first blank; the rest must be the one argument,
    // bare or in quotes.
    std::wstring_view rest(commandLine);
    const bool quotedName = !rest.empty() && rest.front() == L'"';
    const std::size_t nameEnd = quotedName ? rest.find(L'"', 1) : rest.find_first_of(L" \t");
    rest.remove_prefix(nameEnd == std::wstring_view::npos ? rest.size() : nameEnd + (quotedName ? 1 : 0));
    const std::size_t first = rest.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos) {
        return false;
    }
    rest = rest.substr(first, rest.find_last_not_of(L" \t") - first + 1);
    const std::wstring argument = widen(periodWindowArgument);
    return rest == argument || rest == L"\"" + argument + L"\"";
}

PeriodWindow::PeriodWindow() : scale_(DpiScale::ofSystem())
{
    loadCommonControls();
    createWindow();
    try {
        createControls();
    } catch (...) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
        throw;
    }
}

PeriodWindow::~PeriodWindow()
{
    if (handle_) {
        DestroyWindow(handle_);
    }
}

void PeriodWindow::createWindow()
{
    registerWindowClass(windowClassName, &routedWindowProc<PeriodWindow>);
    const HWND created = CreateWindowExW(0, windowClassName, widen(periodWindowTitle).c_str(),
                                         WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                         0, 0, scale_.toDevice(periodClientWidth),
                                         scale_.toDevice(periodClientHeight), nullptr, nullptr, programInstance(), this);
    if (!created) {
        failToCreate("period window");
    }
    // Only the window knows the DPI of the monitor it is on. Sized and
    // centred in one move: under Wine each one is a round trip to the server.
    scale_ = scaleOfWindow(created);
    const SIZE size = fittingFrameSize();
    SetWindowPos(created, nullptr, (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE PeriodWindow::fittingFrameSize() const
{
    // The layout gives the client area; the frame around it is the
    // platform's, at whatever DPI the window now has.
    RECT frame;
    RECT client;
    GetWindowRect(handle_, &frame);
    GetClientRect(handle_, &client);
    return {frame.right - frame.left - client.right + scale_.toDevice(periodClientWidth),
            frame.bottom - frame.top - client.bottom + scale_.toDevice(periodClientHeight)};
}

void PeriodWindow::createControls()
{
    // In table order, each to the bottom of the stack: the child order is
    // the Tab order and a screen reader's, each caption directly before the
    // control it names. Every control that is not a second or later radio
    // button of its group starts a group for the arrow keys; the checked
    // one of each group has its tab stop from the start.
    Kind previous = Kind::label;
    for (const PeriodLayoutControl& row : periodWindowLayout()) {
        const NativeControl native = nativeOf(row);
        const bool startsGroup = !(row.kind == Kind::radioButton && previous == Kind::radioButton);
        const bool checked = isCheckedAtStart(row.id);
        previous = row.kind;
        const PixelRect place = scale_.toDevice(PixelRect{row.left, row.top, row.width, row.height});
        const std::string text = row.id == Id::coverageLabel ? coveredYearsText() : std::string(row.text);
        const HWND created = CreateWindowExW(
            native.extendedStyle, native.className, widen(text).c_str(),
            WS_CHILD | WS_VISIBLE | (startsGroup ? WS_GROUP : 0) | (checked ? WS_TABSTOP : 0) | native.style,
            place.left, place.top, place.width, place.height, handle_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), programInstance(), nullptr);
        if (!created) {
            failToCreate(row.text);
        }
        SetWindowPos(created, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (checked) {
            SendMessageW(created, BM_SETCHECK, BST_CHECKED, 0);
        }
        handles_[row.id] = created;
    }
    applyFont();
    focus_.keep(control(Id::fromBox));
    recalculate();
}

void PeriodWindow::placeControls()
{
    for (const PeriodLayoutControl& row : periodWindowLayout()) {
        const PixelRect place = scale_.toDevice(PixelRect{row.left, row.top, row.width, row.height});
        SetWindowPos(control(row.id), nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void PeriodWindow::applyFont()
{
    // The main window's default font.
    const LOGFONTW description = messageFont_.at(scale_);
    Font font(CreateFontIndirectW(&description));
    for (const auto& [id, handle] : handles_) {
        // Drawn again only if on the screen: nothing to redraw before the
        // window is first shown.
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), IsWindowVisible(handle));
    }
    font_ = std::move(font);  // the font in use until now is deleted only once replaced
}

HWND PeriodWindow::control(PeriodControlId id) const
{
    const auto found = handles_.find(id);
    return found != handles_.end() ? found->second : nullptr;
}

void PeriodWindow::show()
{
    focus_.showWith(handle_);
}

bool PeriodWindow::closeCalendar()
{
    const HWND picker = control(Id::fromBox);
    // Windows has a calendar only while it is dropped down; Wine keeps a
    // hidden one for the whole life of the picker and does not know
    // DTM_CLOSEMONTHCAL.
    const auto calendar = reinterpret_cast<HWND>(SendMessageW(picker, DTM_GETMONTHCAL, 0, 0));
    if (!calendar || !IsWindowVisible(calendar)) {
        return false;
    }
    SendMessageW(picker, DTM_CLOSEMONTHCAL, 0, 0);
    if (IsWindow(calendar) && IsWindowVisible(calendar)) {
        ShowWindow(calendar, SW_HIDE);
        SetFocus(picker);
    }
    return true;
}

void PeriodWindow::deliver(const MSG& message)
{
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && closeCalendar()) {
        return;
    }
    MSG dialogMessage = message;
    if (handle_ && IsDialogMessageW(handle_, &dialogMessage)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

LRESULT PeriodWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.hwndFrom == control(Id::fromBox) && header.code == DTN_DATETIMECHANGE) {
            recalculate();
        }
        return 0;
    }
    case WM_NEXTDLGCTL:  // sent by IsDialogMessage for arrows and mnemonics
        onNextControl(wParam, lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0));  // the face is always light
        SetBkColor(dc, faceColour());
        return reinterpret_cast<LRESULT>(faceBrush(dc));
    }
    case WM_ERASEBKGND:
        paintFace(handle_, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_ACTIVATE:
        focus_.onActivate(handle_, wParam);
        return 0;
    case WM_SETFOCUS:
        focus_.onSetFocus();
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void PeriodWindow::onCommand(WORD id, WORD code)
{
    if (id == IDCANCEL) {  // Esc, from IsDialogMessage
        SendMessageW(handle_, WM_CLOSE, 0, 0);
        return;
    }
    switch (static_cast<Id>(id)) {
    case Id::countBox:
        if (code == EN_CHANGE) {
            recalculate();
        }
        return;
    case Id::calendarDaysButton:
    case Id::workdaysButton:
    case Id::monthsButton:
    case Id::yearsButton:
    case Id::afterButton:
    case Id::beforeButton:
        if (code == BN_CLICKED) {
            keepTabStopOnChecked(Id::calendarDaysButton, Id::yearsButton);
            keepTabStopOnChecked(Id::afterButton, Id::beforeButton);
            recalculate();
        }
        return;
    case Id::copyButton:
        if (code == BN_CLICKED) {
            copySentence();
        }
        return;
    default:
        return;
    }
}

void PeriodWindow::onNextControl(WPARAM wParam, LPARAM lParam)
{
    // As a dialog does: to the control given, or to the next (previous)
    // one in the Tab order; an edit box entered so has its text selected.
    const HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                     : GetNextDlgTabItem(handle_, GetFocus(), wParam != 0);
    if (!next) {
        return;
    }
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessageW(next, EM_SETSEL, 0, -1);
    }
    SetFocus(next);
}

// The window moved to a monitor of another DPI (or that monitor's scale
// changed): everything again from the layout, where the system suggests.
void PeriodWindow::onDpiChanged(int dpi, const RECT& suggested)
{
    scale_ = DpiScale(dpi);
    applyFont();
    placeControls();
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE size = fittingFrameSize();
    SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

PeriodControlId PeriodWindow::checkedIn(PeriodControlId first, PeriodControlId last) const
{
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
        if (IsDlgButtonChecked(handle_, id) == BST_CHECKED) {
            return static_cast<Id>(id);
        }
    }
    return first;
}

void PeriodWindow::keepTabStopOnChecked(PeriodControlId first, PeriodControlId last)
{
    const PeriodControlId checked = checkedIn(first, last);
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
        const HWND button = control(static_cast<Id>(id));
        const LONG style = GetWindowLongW(button, GWL_STYLE);
        SetWindowLongW(button, GWL_STYLE,
                       static_cast<Id>(id) == checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

void PeriodWindow::recalculate()
{
    SYSTEMTIME picked{};
    std::string from;  // none picked: the core says so
    if (SendMessageW(control(Id::fromBox), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&picked)) == GDT_VALID) {
        from = isoDay(DateParts{picked.wYear, picked.wMonth, picked.wDay, 0, 0, 0});
    }
    const Id unitButton = checkedIn(Id::calendarDaysButton, Id::yearsButton);
    PeriodUnit unit = PeriodUnit::calendarDays;
    for (const auto& [id, buttonUnit] : unitButtons) {
        if (id == unitButton) {
            unit = buttonUnit;
        }
    }
    const Id directionButton = checkedIn(Id::afterButton, Id::beforeButton);
    PeriodDirection direction = PeriodDirection::after;
    for (const auto& [id, buttonDirection] : directionButtons) {
        if (id == directionButton) {
            direction = buttonDirection;
        }
    }
    const PeriodOutcome outcome = periodOutcome(from, narrow(textOf(control(Id::countBox))), unit, direction);

    const HWND result = control(Id::resultBox);
    const std::wstring lines = widen(periodLinesText(outcome, "\r\n"));
    if (lines != textOf(result)) {
        SetWindowTextW(result, lines.c_str());
        // A screen reader learns of the new result wherever the focus is.
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, result, OBJID_CLIENT, CHILDID_SELF);
    }
    sentence_ = widen(periodSentence(outcome));
    EnableWindow(control(Id::copyButton), !sentence_.empty());
}

void PeriodWindow::copySentence() const
{
    if (sentence_.empty() || !OpenClipboard(handle_)) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    EmptyClipboard();
    const std::size_t bytes = (sentence_.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* target = memory ? GlobalLock(memory) : nullptr;
    if (target) {
        std::memcpy(target, sentence_.c_str(), bytes);
        GlobalUnlock(memory);
    }
    // The clipboard owns the memory once it is set, never before.
    if (!target || !SetClipboardData(CF_UNICODETEXT, memory)) {
        if (memory) {
            GlobalFree(memory);
        }
        MessageBeep(MB_ICONWARNING);
    }
    CloseClipboard();
}

}  // namespace quendal
