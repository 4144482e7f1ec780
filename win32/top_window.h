#pragma once

#include <windows.h>

namespace quendal {

// What the program's top-level windows share: the module they belong to,
// their class with the program's icon, and the path from a window's
// messages to the object that created it.

HINSTANCE programInstance();

// The common controls the windows use, the date picker among them.
void loadCommonControls();

// A class whose windows paint their own face on WM_ERASEBKGND.
void registerWindowClass(const wchar_t* name, WNDPROC procedure);

// Throws std::runtime_error naming what failed, with the system's error.
[[noreturn]] void failToCreate(const char* what);

// The window procedure of a class of Window objects, each passed as the
// creation parameter: the object learns its handle_ at WM_NCCREATE and
// loses it at WM_NCDESTROY; handleMessage gets everything between. A
// window whose object is detached (a failed build) gets the defaults.
template <class Window>
LRESULT CALLBACK routedWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = handle;
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!self) {
        return DefWindowProcW(handle, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
        return DefWindowProcW(handle, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

}  // namespace quendal
