#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "dpi_scale.h"
#include "form/period_window_layout.h"
#include "gdi_object.h"
#include "kept_focus.h"
#include "message_font.h"

namespace quendal {

// The 期限计算 window, started on its own instead of the calculator: the
// controls of the period layout table at their places, scaled to the DPI of
// the monitor it is on, with a dialog's keyboard. It holds no calculator
// logic: whenever a field changes, the fields go to the core's
// periodOutcome and its lines to the result box.
class PeriodWindow final {
public:
    // Builds the window hidden, with the result for its starting fields;
    // throws std::runtime_error when a window cannot be created.
    PeriodWindow();
    ~PeriodWindow();
    PeriodWindow(const PeriodWindow&) = delete;
    PeriodWindow& operator=(const PeriodWindow&) = delete;

    // Shows the window, activated, with the focus on its first field.
    void show();

    // Handles one message taken from the event queue, the dialog keys
    // first.
    void deliver(const MSG& message);

    // False once the window has been destroyed.
    bool exists() const { return handle_ != nullptr; }
    HWND handle() const { return handle_; }
    HWND control(PeriodControlId id) const;
    const DpiScale& scale() const { return scale_; }

private:
    template <class Window> friend LRESULT CALLBACK routedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createWindow();
    void createControls();
    // The window's client area and every control at the window's DPI.
    SIZE fittingFrameSize() const;
    void placeControls();
    void applyFont();

    void onCommand(WORD id, WORD code);
    void onNextControl(WPARAM wParam, LPARAM lParam);
    void onDpiChanged(int dpi, const RECT& suggested);

    // The fields as they stand to the core, its lines into the result box.
    void recalculate();
    void copySentence() const;
    PeriodControlId checkedIn(PeriodControlId first, PeriodControlId last) const;
    // Tab enters a group of radio buttons at its checked one.
    void keepTabStopOnChecked(PeriodControlId first, PeriodControlId last);
    // Esc with the date picker's calendar open closes only the calendar.
    bool closeCalendar();

    MessageFont messageFont_;
    DpiScale scale_;
    HWND handle_ = nullptr;
    Font font_;
    std::map<PeriodControlId, HWND> handles_;
    std::wstring sentence_;  // what 复制 puts on the clipboard; empty without a result
    KeptFocus focus_;
};

// True when the program's command line (GetCommandLineW: its name first)
// holds exactly one argument, the one that asks for the period window.
bool asksForPeriodWindow(const wchar_t* commandLine);

}  // namespace quendal
