#include "control.h"

#include "face_colour.h"

namespace quendal {

Control::Control(HWND handle) : handle_(handle)
{
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    controlProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::windowProc)));
}

Control::~Control()
{
    if (IsWindow(handle_)) {
        detach();
    }
}

void Control::detach()
{
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    // A procedure put in front of ours since (a tooltip's subclass) keeps
    // calling ours, which then passes everything straight on.
    if (GetWindowLongPtrW(handle_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Control::windowProc)) {
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc_));
    }
}

HBRUSH Control::onControlColour(HDC dc)
{
    SetBkColor(dc, faceColour());
    return faceBrush(dc);
}

LRESULT Control::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return passOn(message, wParam, lParam);
}

LRESULT Control::passOn(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(controlProc_, handle_, message, wParam, lParam);
}

LRESULT CALLBACK Control::windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Control*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!self) {
        // Detached while another procedure still calls ours: the class's
        // own procedure is the control's.
        return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(handle, GCLP_WNDPROC)), handle, message,
                               wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        const WNDPROC controlProc = self->controlProc_;
        self->detach();
        return CallWindowProcW(controlProc, handle, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

}  // namespace quendal
