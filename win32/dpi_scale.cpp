#include "dpi_scale.h"

namespace quendal {

DpiScale scaleOfWindow(HWND window)
{
    // Looked up, not imported: the program still starts on older Windows,
    // where every window has the system's DPI.
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const int dpi = getDpiForWindow ? static_cast<int>(getDpiForWindow(window)) : 0;
    return dpi > 0 ? DpiScale(dpi) : DpiScale::ofSystem();
}

}  // namespace quendal
