#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "form/calculator_form.h"
#include "control_layout.h"
#include "form/date_change_gate.h"
#include "dpi_scale.h"
#include "gdi_object.h"
#include "kept_focus.h"
#include "message_font.h"

namespace quendal {

class Banner;
class Control;
class DateBox;
class EntryBox;
class ExplanationTips;
class KeyboardRouter;
class Label;
class NativeForm;
class RuleButton;
class WindowTimer;
struct ProgramState;

// The program's one window: the controls of the layout table at fixed
// places, scaled to the DPI of the monitor it is on (and again whenever
// that changes). It holds no calculator logic;
// bindEvents connects the controls' events to the calculator's handlers
// through a NativeForm.
class MainWindow final {
public:
    static constexpr int outerWidth = windowOuterWidth;
    static constexpr int outerHeight = windowOuterHeight;

    // Builds the window hidden, every control in it; throws
    // std::runtime_error when a window cannot be created.
    explicit MainWindow(const TickClock& clock);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Connects every control event to its handler; nothing reaches the
    // program before this.
    void bindEvents(ProgramState& program);
    CalculatorForm& form();

    // Shows the window, activated, with the focus on the first control of
    // the cycle.
    void show();

    // Handles one message taken from the event queue: the window's own
    // keys and the delivery of a held date change come before the message
    // is translated and dispatched.
    void deliver(const MSG& message);

    // False once the window has been destroyed.
    bool exists() const { return handle_ != nullptr; }
    HWND handle() const { return handle_; }
    HWND control(ControlId id) const;
    const DpiScale& scale() const { return scale_; }
    // The outer width, frame included, in layout pixels.
    int outerFrameWidth() const;

    EntryBox& durationBox() const { return *durationBox_; }
    EntryBox& intervalBox() const { return *intervalBox_; }
    DateBox& startDateBox() const { return *startDateBox_; }
    DateBox& endDateBox() const { return *endDateBox_; }
    RuleButton& ruleButton(CalcRule rule) const;
    Label& ruleLabel(CalcRule rule) const;
    Banner& banner() const { return *banner_; }
    // The explanations' tooltip control, from the first message after the
    // window was shown.
    HWND tooltip() const;

private:
    template <class Window> friend LRESULT CALLBACK routedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createWindow();
    // Everything inside the window: timers, gate, controls, keys, form.
    void buildInside(const TickClock& clock);
    void createControls();
    HWND createControl(const LayoutRow& row, HWND parent);
    void attach(const LayoutRow& row, HWND handle);
    // The control's rectangle in layout pixels: as laid out, the banner's
    // as the banner moved it.
    PixelRect placeOf(const LayoutRow& row) const;
    void placeControls();
    // Every control's font at the window's DPI.
    void applyFonts();
    LOGFONTW defaultFontDescription() const;
    std::optional<LOGFONTW> storedFontOf(const LayoutRow& row) const;
    Control* controlFrom(HWND handle) const;
    bool isInDateBox(HWND handle) const;
    void unbindEvents();

    void onCommand(LPARAM lParam, WORD code);
    void onNotify(NMHDR& header);
    void addExplanations();
    LRESULT onControlColour(UINT message, WPARAM wParam, LPARAM lParam);
    void onGetMinMaxInfo(MINMAXINFO& limits) const;
    void onTimer(UINT_PTR id);
    void onDpiChanged(int dpi, const RECT& suggested);
    void onDestroy();

    MessageFont messageFont_;
    DpiScale scale_;
    HWND handle_ = nullptr;
    Font defaultFont_;
    std::vector<Font> storedFonts_;
    std::unique_ptr<WindowTimer> bannerTimer_;
    std::unique_ptr<WindowTimer> retryTimer_;
    std::unique_ptr<DateChangeGate> gate_;
    std::map<HWND, std::unique_ptr<Control>> controls_;
    std::map<ControlId, HWND> handles_;
    EntryBox* durationBox_ = nullptr;
    EntryBox* intervalBox_ = nullptr;
    DateBox* startDateBox_ = nullptr;
    DateBox* endDateBox_ = nullptr;
    std::map<ControlId, RuleButton*> ruleButtons_;
    std::map<ControlId, Label*> labels_;
    std::unique_ptr<Banner> banner_;
    std::unique_ptr<KeyboardRouter> router_;
    std::unique_ptr<NativeForm> form_;
    std::unique_ptr<ExplanationTips> tips_;
    std::function<void()> onBannerTick_;
    KeptFocus focus_;
};

}  // namespace quendal
