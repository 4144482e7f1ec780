#pragma once

#include <windows.h>

namespace quendal {

// One native control of the window, its behaviour changed by a window
// procedure of ours in front of the control's own. Not comctl32's
// SetWindowSubclass: that keeps its data in a window property, and under
// Wine every message to the control would then cost a round trip to the
// server to read it. The window hands each control the notifications it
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
    static LRESULT CALLBACK windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    void detach();

    HWND handle_;
    WNDPROC controlProc_;  // the control's own procedure, which ours stands in front of
};

}  // namespace quendal
