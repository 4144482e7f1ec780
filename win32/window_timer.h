#pragma once

#include <windows.h>

#include "form/date_change_gate.h"

namespace quendal {

// A SetTimer timer of the window: its WM_TIMER ticks arrive through the
// event loop only. Also the date gate's retry timer, stopped when it fires.
class WindowTimer final : public RetryTimer {
public:
    WindowTimer(HWND window, UINT_PTR id) : window_(window), id_(id) {}

    UINT_PTR id() const { return id_; }
    void start(std::uint32_t milliseconds) override { SetTimer(window_, id_, milliseconds, nullptr); }
    void stop() { KillTimer(window_, id_); }

private:
    HWND window_;
    UINT_PTR id_;
};

}  // namespace quendal
