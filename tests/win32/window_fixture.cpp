/*
 * Drives and reads the Win32 controls for the window tests. Input is posted into the thread's
 * queue as the system would queue it, then pumped through a Delivery that hands each message to
 * the window's own deliver. press fakes the modifier state with setHeld around the key down and up
 * and clears it afterwards; type maps characters onto press; clickAt turns layout points into hits
 * on the screen. The readers query controls through their own messages, and StartedWindow starts
 * the window in SetUp, then destroys it and drains the queue in TearDown.
 */
#include "window_fixture.h"

#include <commctrl.h>

#include <cstring>

#include "program_runner.h"
#include "wide_text.h"

namespace quendal::testing {

namespace {

// Rewrites the thread's keyboard state so that controls asking for key state see the held
// modifiers; both the generic and left-hand codes are set, with 0x80 meaning down.
void setHeld(int held)
{
    BYTE state[256];
    GetKeyboardState(state);
    const auto set = [&](std::initializer_list<int> keys, bool down) {
        for (const int key : keys) {
            state[key] = down ? 0x80 : 0;
        }
    };
    set({VK_CONTROL, VK_LCONTROL}, (held & ctrl) != 0);
    set({VK_SHIFT, VK_LSHIFT}, (held & shift) != 0);
    set({VK_MENU, VK_LMENU}, (held & alt) != 0);
    state[VK_NUMLOCK] = 1;  // toggled on: the keypad types digits
    SetKeyboardState(state);
}

}  // namespace

void processFor(const Delivery& deliver, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    MSG message;
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // WM_QUIT is taken off the queue but never delivered.
            if (message.message != WM_QUIT) {
                deliver(message);
            }
        }
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap; with 0
        // milliseconds the loop returns after a single drain.
        if (GetTickCount() - start >= milliseconds) {
            return;
        }
        // Sleeps up to 5 ms or until input arrives, so waiting for timers does not spin.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

void press(const Delivery& deliver, UINT virtualKey, int held, bool extended)
{
    setHeld(held);
    const bool system = (held & alt) != 0;
    const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // Repeat count 1, scan code in bits 16 to 23, extended flag in bit 24, and the Alt context bit
    // 29, which also selects the WM_SYS messages.
    const LPARAM down =
        1 | static_cast<LPARAM>(scanCode << 16) | (extended ? 1 << 24 : 0) | (system ? 1 << 29 : 0);
    PostMessageW(GetFocus(), system ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, down);
    // Delivering the down before posting the up lets the key-up go to whatever control holds the
    // focus afterwards.
    processFor(deliver, 0);
    PostMessageW(GetFocus(), system ? WM_SYSKEYUP : WM_KEYUP, virtualKey,
                 down | static_cast<LPARAM>(0xC0000000u));
    processFor(deliver, 0);
    setHeld(none);
}

void type(const Delivery& deliver, const std::string& keys)
{
    for (const char key : keys) {
        // The low byte is the virtual key and bit 0 of the high byte asks for Shift.
        const SHORT scan = VkKeyScanW(static_cast<WCHAR>(key));
        press(deliver, LOBYTE(scan), (HIBYTE(scan) & 1) ? shift : none);
    }
}

void clickAt(MainWindow& window, HWND reference, POINT point)
{
    const Delivery deliver = deliveryTo(window);
    RECT frame;
    GetWindowRect(reference, &frame);
    point = {frame.left + window.scale().toDevice(point.x), frame.top + window.scale().toDevice(point.y)};
    const HWND target = WindowFromPoint(point);
    const LPARAM screen = MAKELPARAM(point.x, point.y);
    // The target's own hit test decides: HTCLIENT gives client mouse messages in client
    // coordinates, any other code gives frame messages carrying that code and screen coordinates.
    const LRESULT hit = SendMessageW(target, WM_NCHITTEST, 0, screen);
    if (hit == HTCLIENT) {
        ScreenToClient(target, &point);
        const LPARAM client = MAKELPARAM(point.x, point.y);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, client);
        processFor(deliver, 0);
        PostMessageW(target, WM_LBUTTONUP, 0, client);
    } else {
        PostMessageW(target, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), screen);
        processFor(deliver, 0);
        PostMessageW(target, WM_NCLBUTTONUP, static_cast<WPARAM>(hit), screen);
    }
    processFor(deliver, 0);
}

std::wstring textOf(HWND control)
{
    // One extra character holds the terminator; WM_GETTEXT returns the count without it, so the
    // resize drops it (an empty control gives 0).
    std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::pair<DWORD, DWORD> selectionOf(HWND control)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

bool isChecked(HWND button)
{
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

SYSTEMTIME dateOf(HWND dateBox)
{
    SYSTEMTIME shown{};
    SendMessageW(dateBox, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

LOGFONTW fontOf(HWND control)
{
    LOGFONTW description{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof description,
               &description);
    return description;
}

LONG fontWeightOf(HWND control)
{
    return fontOf(control).lfWeight;
}

std::wstring wide(const char* utf8)
{
    return widen(utf8);
}

void putOnClipboard(const std::wstring& text)
{
    // The size includes the terminator: "-12" takes 4 × 2 = 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    // The clipboard takes ownership of the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::wstring clipboardText()
{
    std::wstring text;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

int daysFrom(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    const auto days = [](const SYSTEMTIME& time) {
        // Only the date is kept, with the time zeroed, so both dates count from midnight.
        SYSTEMTIME midnight{time.wYear, time.wMonth, 0, time.wDay, 0, 0, 0, 0};
        FILETIME file;
        SystemTimeToFileTime(&midnight, &file);
        const ULONGLONG ticks = (static_cast<ULONGLONG>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
        // A FILETIME counts 100 ns ticks: 24 × 3600 × 10,000,000 = 864,000,000,000 per day.
        return static_cast<long long>(ticks / 864000000000ULL);
    };
    return static_cast<int>(days(b) - days(a));
}

SYSTEMTIME today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

bool showsToday(const SYSTEMTIME& shown, const SYSTEMTIME& readBefore)
{
    return daysFrom(readBefore, shown) >= 0 && daysFrom(shown, today()) >= 0;
}

void StartedWindow::SetUp()
{
    startedOn_ = today();
    window_ = std::make_unique<MainWindow>(clock);
    startWindow(*window_, program);
    // Delivers what start-up queued before the test begins.
    process();
}

void StartedWindow::TearDown()
{
    window_.reset();
    MSG message;
    // Leftover messages are dispatched here so that none reach the next test.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
}

HWND StartedWindow::ruleButton(int rule) const
{
    return control(rule == 1 ? ControlId::rule1Button
                             : (rule == 2 ? ControlId::rule2Button : ControlId::rule3Button));
}

int StartedWindow::checkedRule() const
{
    int found = 0;
    for (int rule = 1; rule <= 3; ++rule) {
        if (isChecked(ruleButton(rule))) {
            // The first checked button sets found; a second sets -1, so if 1 and 3 are both
            // checked the result is 0.
            found = found == 0 ? rule : -1;
        }
    }
    return found < 0 ? 0 : found;
}

void StartedWindow::chooseRule(int rule)
{
    clickAt(window(), ruleButton(rule), POINT{6, 12});
}

}  // namespace quendal::testing
