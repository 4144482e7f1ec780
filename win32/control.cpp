#include "control.h"

#include "face_colour.h"

namespace quendal {

namespace {

constexpr UINT_PTR subclassId = 1;

}  // namespace

Control::Control(HWND handle) : handle_(handle)
{
    SetWindowSubclass(handle_, &Control::subclassProc, subclassId, reinterpret_cast<DWORD_PTR>(this));
}

Control::~Control()
{
    if (IsWindow(handle_)) {
        RemoveWindowSubclass(handle_, &Control::subclassProc, subclassId);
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
    return DefSubclassProc(handle_, message, wParam, lParam);
}

LRESULT CALLBACK Control::subclassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self)
{
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(handle, &Control::subclassProc, subclassId);
        return DefSubclassProc(handle, message, wParam, lParam);
    }
    return reinterpret_cast<Control*>(self)->handleMessage(message, wParam, lParam);
}

}  // namespace quendal
