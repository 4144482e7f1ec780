#pragma once

#include <windows.h>

#include <commctrl.h>

namespace quendal {

// One native control of the window, with its behaviour changed by a
// comctl32 subclass. The window hands each control the notifications it
// sends to its parent.
class Control {
public:
    explicit Control(HWND handle);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND handle() const { return handle_; }

    // WM_COMMAND and WM_NOTIFY sent by this control to its parent.
    virtual void onCommand(WORD /*code*/) {}
    virtual void onNotify(const NMHDR& /*header*/) {}
    // The brush for WM_CTLCOLOR*: the window's face by default.
    virtual HBRUSH onControlColour(HDC dc);

protected:
    // Messages to the control itself, before its own window procedure.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT passOn(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK subclassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);

    HWND handle_;
};

}  // namespace quendal
