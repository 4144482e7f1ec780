/*
 * Imitates Windows behaviour in every window created on the current thread while a WindowsControls
 * object lives. The constructor installs a thread-local CBT hook and records the object in the
 * file-level pointer; the hook subclasses each new window at creation, passing that object as the
 * subclass reference data. The subclass procedure adds the extra behaviour around the default
 * processing and removes itself at WM_NCDESTROY. The destructor unhooks and clears the pointer.
 */
#include "windows_controls.h"

#include <commctrl.h>

#include <cwchar>

namespace quendal::testing {

namespace {

constexpr UINT_PTR imitationId = 0x51;

WindowsControls* watching = nullptr;  // the tests run on one thread

bool isClass(HWND handle, const wchar_t* name)
{
    wchar_t found[64]{};
    // Class names longer than 63 characters are truncated; the comparison ignores case.
    GetClassNameW(handle, found, 64);
    return _wcsicmp(found, name) == 0;
}

bool isUncheckedAutoRadio(HWND handle)
{
    // The check state is read before the focus message is processed, so it reflects the state
    // before focusing.
    return isClass(handle, WC_BUTTONW) &&
           (GetWindowLongW(handle, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
           SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_UNCHECKED;
}

void reportWrittenDate(HWND picker, WPARAM flags, const SYSTEMTIME& written)
{
    NMDATETIMECHANGE change{};
    // The notification carries the picker's own control id, both in the header and as the
    // WM_NOTIFY wParam.
    const auto id = static_cast<UINT_PTR>(GetDlgCtrlID(picker));
    change.nmhdr = {picker, id, static_cast<UINT>(DTN_DATETIMECHANGE)};
    change.dwFlags = static_cast<DWORD>(flags);
    change.st = written;
    SendMessageW(GetParent(picker), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change));
}

}  // namespace

WindowsControls::WindowsControls()
    : hook_(SetWindowsHookExW(WH_CBT, &WindowsControls::watchCreation, nullptr, GetCurrentThreadId()))
{
    watching = this;
}

WindowsControls::~WindowsControls()
{
    UnhookWindowsHookEx(hook_);
    watching = nullptr;
}

LRESULT CALLBACK WindowsControls::watchCreation(int code, WPARAM wParam, LPARAM lParam)
{
    // Windows created while no object is registered are left unsubclassed.
    if (code == HCBT_CREATEWND && watching) {
        SetWindowSubclass(reinterpret_cast<HWND>(wParam), &WindowsControls::imitate, imitationId,
                          reinterpret_cast<DWORD_PTR>(watching));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WindowsControls::imitate(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self)
{
    switch (message) {
    // The subclass is removed before the window's final message, so nothing stays registered for a
    // destroyed handle.
    case WM_NCDESTROY:
        RemoveWindowSubclass(handle, &WindowsControls::imitate, imitationId);
        break;
    case WM_CHAR:
        if (isClass(handle, WC_EDITW)) {
            // The character is recorded and then still passed on to the edit's procedure by the
            // final DefSubclassProc.
            reinterpret_cast<WindowsControls*>(self)->charactersSeenByEdits += static_cast<wchar_t>(wParam);
        }
        break;
    case WM_SETFOCUS: {
        const bool click = isUncheckedAutoRadio(handle);
        const LRESULT result = DefSubclassProc(handle, message, wParam, lParam);
        if (click) {
            // BN_CLICKED goes out after the default focus handling, but still inside this
            // WM_SETFOCUS.
            SendMessageW(GetParent(handle), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(handle), BN_CLICKED),
                         reinterpret_cast<LPARAM>(handle));
        }
        return result;
    }
    case DTM_SETSYSTEMTIME: {
        const LRESULT result = DefSubclassProc(handle, message, wParam, lParam);
        // Only a successful write of a valid date is reported; GDT_NONE writes and failed writes
        // send nothing.
        if (result && wParam == GDT_VALID) {
            reportWrittenDate(handle, wParam, *reinterpret_cast<const SYSTEMTIME*>(lParam));
        }
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(handle, message, wParam, lParam);
}

}  // namespace quendal::testing
