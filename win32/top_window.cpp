/*
 * Start-up pieces shared by the top-level windows: the running executable's module handle, the
 * common-control classes, one window-class registration with the program's icon, and the exception
 * thrown when creating a window fails.
 */
#include "top_window.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

namespace quendal {

HINSTANCE programInstance()
{
    // A null name gives the executable's own module, even when this code is called from inside a
    // DLL.
    return GetModuleHandleW(nullptr);
}

void loadCommonControls()
{
    // Standard classes plus the date classes; the size field comes first, as the structure
    // requires.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
}

void registerWindowClass(const wchar_t* name, WNDPROC procedure)
{
    // The small-icon width is used for both sides, so hIconSm is loaded at that size; the large
    // icon uses LR_DEFAULTSIZE. LR_SHARED leaves both icons owned by the system.
    const int smallIcon = GetSystemMetrics(SM_CXSMICON);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = programInstance();
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(programInstance(), L"DEFAULT_ICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(programInstance(), L"DEFAULT_ICON", IMAGE_ICON, smallIcon, smallIcon, LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;  // painted with the face colour on WM_ERASEBKGND
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);  // fails harmlessly when already registered
}

void failToCreate(const char* what)
{
    // For example, failToCreate("window") with a last error of 5 throws "window (5)".
    throw std::runtime_error(std::string(what) + " (" + std::to_string(GetLastError()) + ")");
}

}  // namespace quendal
