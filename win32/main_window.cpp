#include "main_window.h"

#include <commctrl.h>

#include <algorithm>

#include <string>

#include "banner.h"
#include "date_box.h"
#include "form/duration_entry.h"
#include "entry_box.h"
#include "explanation_tips.h"
#include "words/explanations.h"
#include "face_colour.h"
#include "group_box.h"
#include "keyboard_router.h"
#include "label.h"
#include "native_form.h"
#include "form/program.h"
#include "form/recalculation.h"
#include "rule_button.h"
#include "form/rule_selection.h"
#include "top_window.h"
#include "wide_text.h"
#include "window_timer.h"

namespace quendal {

namespace {

constexpr const wchar_t* windowClassName = L"QuendalMainWindow";
constexpr UINT_PTR bannerTimerId = 1;
constexpr UINT_PTR retryTimerId = 2;
constexpr UINT bannerPeriod = 100;
// Posted by show(): the explanations' tips are built once the window is on
// the screen, so that it gets there sooner; nobody can point at a control
// before.
constexpr UINT addExplanationsMessage = WM_APP + 2;

// A key or button going down: what starts a user's action.
bool isUserAction(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

}  // namespace

MainWindow::MainWindow(const TickClock& clock) : scale_(DpiScale::ofSystem())
{
    loadCommonControls();
    createWindow();
    try {
        buildInside(clock);
    } catch (...) {
        // The window must not reach a half-built object while it goes.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
        throw;
    }
    bannerTimer_->start(bannerPeriod);  // its ticks arrive only through the event loop
}

void MainWindow::buildInside(const TickClock& clock)
{
    bannerTimer_ = std::make_unique<WindowTimer>(handle_, bannerTimerId);
    retryTimer_ = std::make_unique<WindowTimer>(handle_, retryTimerId);
    gate_ = std::make_unique<DateChangeGate>(clock, *retryTimer_);
    createControls();

    // The focus cycle: the rule buttons from 3 to 1, the date boxes, the
    // interval box, the duration box.
    std::vector<RuleButton*> rules{&ruleButton(CalcRule::fromEndAndDuration),
                                   &ruleButton(CalcRule::fromStartAndDuration),
                                   &ruleButton(CalcRule::fromBothDates)};
    std::vector<HWND> cycle;
    for (const RuleButton* rule : rules) {
        cycle.push_back(rule->handle());
    }
    for (const Control* control :
         std::initializer_list<const Control*>{startDateBox_, endDateBox_, intervalBox_, durationBox_}) {
        cycle.push_back(control->handle());
    }
    router_ = std::make_unique<KeyboardRouter>(handle_, std::move(cycle), std::move(rules),
                                               std::vector<DateBox*>{startDateBox_, endDateBox_});
    focus_.keep(ruleButton(CalcRule::fromEndAndDuration).handle());  // the first of the cycle, at first
    form_ = std::make_unique<NativeForm>(*this);
}

MainWindow::~MainWindow()
{
    // Destroying the controls can still move the focus out of the duration
    // box; its clean-up must no longer reach a form that is gone.
    unbindEvents();
    if (handle_) {
        DestroyWindow(handle_);
    }
}

void MainWindow::createWindow()
{
    registerWindowClass(windowClassName, &routedWindowProc<MainWindow>);
    const HWND created = CreateWindowExW(
        0, windowClassName, widen(windowTitle).c_str(),
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0,
        scale_.toDevice(outerWidth), scale_.toDevice(outerHeight), nullptr, nullptr, programInstance(), this);
    if (!created) {
        failToCreate("main window");
    }
    // Only the window knows the DPI of the monitor it is on. The size asked
    // for at creation was also capped to the screen before this object
    // could answer WM_GETMINMAXINFO; on a small screen it takes its layout
    // size only now.
    scale_ = scaleOfWindow(created);
    const int width = scale_.toDevice(outerWidth);
    const int height = scale_.toDevice(outerHeight);
    // Truncating division: on a screen smaller than the window the frame
    // starts left of or above the screen.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(created, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::onGetMinMaxInfo(MINMAXINFO& limits) const
{
    // The platform keeps a window within the screen's size plus its frame;
    // this one has a fixed size, even on a screen smaller than the window.
    limits.ptMaxTrackSize.x = std::max<LONG>(limits.ptMaxTrackSize.x, scale_.toDevice(outerWidth));
    limits.ptMaxTrackSize.y = std::max<LONG>(limits.ptMaxTrackSize.y, scale_.toDevice(outerHeight));
}

void MainWindow::createControls()
{
    // Every control goes to the bottom of its parent's stack: the child
    // order is the creation order, and it is the order a screen reader
    // follows. Windows' proxies name an edit or a date picker after the
    // nearest label before it, so the window's own controls go in reverse
    // layout order, the focus cycle's, which puts each caption directly
    // before the box it names; they do not overlap, so this stacking draws
    // nothing differently. The group's go in layout order, an earlier one
    // above a later one: the rule labels lie over their buttons.
    const auto& layout = controlLayout();
    for (auto row = layout.rbegin(); row != layout.rend(); ++row) {
        if (row->parent == ControlParent::window) {
            attach(*row, createControl(*row, handle_));
        }
    }
    for (const LayoutRow& row : layout) {
        if (row.parent == ControlParent::ruleGroup) {
            attach(row, createControl(row, control(ControlId::ruleGroup)));
        }
    }
    ruleButton(CalcRule::fromBothDates).setChecked(true);  // as laid out: rule 1
    applyFonts();
}

HWND MainWindow::createControl(const LayoutRow& row, HWND parent)
{
    const std::wstring text = widen(row.text);
    const PixelRect place = scale_.toDevice(placeOf(row));
    const HWND created = CreateWindowExW(
        row.extendedStyle, row.className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | row.style,
        place.left, place.top, place.width, place.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), programInstance(), nullptr);
    if (!created) {
        failToCreate(row.text);
    }
    SetWindowPos(created, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return created;
}

PixelRect MainWindow::placeOf(const LayoutRow& row) const
{
    if (row.id == ControlId::bannerLabel && banner_) {
        return banner_->rect();
    }
    return {row.left, row.top, row.width, row.height};
}

void MainWindow::placeControls()
{
    for (const LayoutRow& row : controlLayout()) {
        const PixelRect place = scale_.toDevice(placeOf(row));
        SetWindowPos(control(row.id), nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LOGFONTW MainWindow::defaultFontDescription() const
{
    return messageFont_.at(scale_);
}

std::optional<LOGFONTW> MainWindow::storedFontOf(const LayoutRow& row) const
{
    if (row.fontHeight == 0) {
        return std::nullopt;
    }
    return storedFontDescription(-scale_.toDevice(row.fontHeight), FW_NORMAL, L"");
}

void MainWindow::applyFonts()
{
    const LOGFONTW defaultDescription = defaultFontDescription();
    Font defaultFont(CreateFontIndirectW(&defaultDescription));
    std::vector<Font> storedFonts;
    for (const LayoutRow& row : controlLayout()) {
        const std::optional<LOGFONTW> stored = storedFontOf(row);
        if (row.kind == ControlKind::dateBox) {
            (row.id == ControlId::startDateBox ? startDateBox_ : endDateBox_)
                ->setFonts(stored, defaultDescription);
            continue;
        }
        HFONT font = defaultFont.get();
        if (stored) {
            storedFonts.emplace_back(CreateFontIndirectW(&*stored));
            font = storedFonts.back().get();
        }
        // Drawn again only if on the screen: nothing to redraw before the
        // window is first shown.
        const HWND handle = control(row.id);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(handle));
    }
    // The fonts in use until now are deleted only once replaced.
    defaultFont_ = std::move(defaultFont);
    storedFonts_ = std::move(storedFonts);
}

void MainWindow::attach(const LayoutRow& row, HWND handle)
{
    handles_[row.id] = handle;
    std::unique_ptr<Control> control;
    switch (row.kind) {
    case ControlKind::label: {
        if (row.id == ControlId::bannerLabel) {
            banner_ = std::make_unique<Banner>(handle, placeOf(row), scale_, row.textColour);
            return;  // a plain STATIC
        }
        auto label = std::make_unique<Label>(handle, row.textColour);
        labels_[row.id] = label.get();
        control = std::move(label);
        break;
    }
    case ControlKind::groupBox:
        control = std::make_unique<GroupBox>(handle);
        break;
    case ControlKind::entryBox: {
        auto box = std::make_unique<EntryBox>(handle, row.textColour);
        (row.id == ControlId::durationBox ? durationBox_ : intervalBox_) = box.get();
        control = std::move(box);
        break;
    }
    case ControlKind::dateBox: {
        auto box = std::make_unique<DateBox>(handle, *gate_, storedFontOf(row), defaultFontDescription());
        (row.id == ControlId::startDateBox ? startDateBox_ : endDateBox_) = box.get();
        control = std::move(box);
        break;
    }
    case ControlKind::ruleButton: {
        auto button = std::make_unique<RuleButton>(handle, widen(row.accessibleName));
        ruleButtons_[row.id] = button.get();
        control = std::move(button);
        break;
    }
    case ControlKind::timer:  // the window's own, never a row of controlLayout()
        return;
    }
    controls_[handle] = std::move(control);
}

HWND MainWindow::control(ControlId id) const
{
    const auto found = handles_.find(id);
    return found != handles_.end() ? found->second : nullptr;
}

Control* MainWindow::controlFrom(HWND handle) const
{
    const auto found = controls_.find(handle);
    return found != controls_.end() ? found->second.get() : nullptr;
}

RuleButton& MainWindow::ruleButton(CalcRule rule) const
{
    return *ruleButtons_.at(ruleButtonId(rule));
}

Label& MainWindow::ruleLabel(CalcRule rule) const
{
    return *labels_.at(ruleLabelId(rule));
}

// Tooltips that explain the count, computed from the controls whenever one
// is about to show.
void MainWindow::addExplanations()
{
    tips_ = std::make_unique<ExplanationTips>(handle_);
    for (const DateBox* box : {startDateBox_, endDateBox_}) {
        tips_->add(box->handle(), [box] { return toWide(dateExplanation(box->shownDay())); });
    }
    tips_->add(durationBox_->handle(), [this] {
        return toWide(
            durationExplanation(startDateBox_->shownDay(), endDateBox_->shownDay(), durationBox_->text()));
    });
    tips_->add(intervalBox_->handle(), [this] {
        return toWide(
            intervalExplanation(startDateBox_->shownDay(), endDateBox_->shownDay(), intervalBox_->text()));
    });
    for (const CalcRule rule : allRules) {
        const auto explainRule = [rule] { return toWide(ruleExplanation(rule)); };
        tips_->add(ruleButton(rule).handle(), explainRule);
        tips_->add(ruleLabel(rule).handle(), explainRule);
    }
}

HWND MainWindow::tooltip() const
{
    return tips_ ? tips_->handle() : nullptr;
}

CalculatorForm& MainWindow::form()
{
    return *form_;
}

void MainWindow::bindEvents(ProgramState& program)
{
    CalculatorForm& calculator = *form_;
    for (const CalcRule rule : allRules) {
        ruleButton(rule).onClick = [&calculator, rule] { selectRule(calculator, rule); };
        ruleLabel(rule).onLeftButtonDown = [&calculator, rule](std::int32_t, std::int32_t, std::int32_t) {
            selectRule(calculator, rule);
        };
    }
    durationBox_->onTextChanged = [&calculator] { onDurationTextChanged(calculator); };
    durationBox_->onKeyDown = [&calculator](std::int32_t keyCode, std::int32_t shiftState) {
        onDurationKeyDown(calculator, keyCode, shiftState);
    };
    startDateBox_->onDateChanged = [&calculator] { onStartDateChanged(calculator); };
    endDateBox_->onDateChanged = [&calculator] { onEndDateChanged(calculator); };
    onBannerTick_ = [&calculator, &program] { onBannerTick(calculator, program); };
}

void MainWindow::unbindEvents()
{
    for (const CalcRule rule : allRules) {
        ruleButton(rule).onClick = nullptr;
        ruleLabel(rule).onLeftButtonDown = nullptr;
    }
    durationBox_->onTextChanged = nullptr;
    durationBox_->onKeyDown = nullptr;
    startDateBox_->onDateChanged = nullptr;
    endDateBox_->onDateChanged = nullptr;
    onBannerTick_ = nullptr;
}

void MainWindow::show()
{
    focus_.showWith(handle_);
    PostMessageW(handle_, addExplanationsMessage, 0, 0);
}

int MainWindow::outerFrameWidth() const
{
    RECT frame;
    GetWindowRect(handle_, &frame);
    return scale_.toLayout(frame.right - frame.left);
}

bool MainWindow::isInDateBox(HWND handle) const
{
    for (const DateBox* box : {startDateBox_, endDateBox_}) {
        if (handle == box->handle() || IsChild(box->handle(), handle)) {
            return true;
        }
    }
    return false;
}

void MainWindow::deliver(const MSG& message)
{
    const bool ours = handle_ && (message.hwnd == handle_ || IsChild(handle_, message.hwnd));
    // A change held back by the date gate is reported before any later user
    // action is handled, so that action works on the dates as the user left
    // them; further edits in a date box are not a later action.
    if (isUserAction(message.message) && ours && !isInDateBox(message.hwnd)) {
        gate_->deliverHeldChange();
    }
    if (router_->translate(message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(lParam, HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        onNotify(*reinterpret_cast<NMHDR*>(lParam));
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return onControlColour(message, wParam, lParam);
    case WM_ERASEBKGND:
        paintFace(handle_, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_GETMINMAXINFO:
        onGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_TIMER:
        onTimer(wParam);
        return 0;
    case WM_ACTIVATE:
        focus_.onActivate(handle_, wParam);
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SETFOCUS:
        focus_.onSetFocus();
        return 0;
    case addExplanationsMessage:
        if (!tips_) {
            addExplanations();
        }
        return 0;
    case WM_DESTROY:
        onDestroy();
        return 0;
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void MainWindow::onCommand(LPARAM lParam, WORD code)
{
    if (Control* control = controlFrom(reinterpret_cast<HWND>(lParam))) {
        control->onCommand(code);
    }
}

void MainWindow::onNotify(NMHDR& header)
{
    if (tips_ && header.hwndFrom == tips_->handle()) {  // none before the window is first shown
        tips_->onNotify(header);
        return;
    }
    if (Control* control = controlFrom(header.hwndFrom)) {
        control->onNotify(header);
    }
}

LRESULT MainWindow::onControlColour(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (banner_ && reinterpret_cast<HWND>(lParam) == banner_->handle()) {
        return reinterpret_cast<LRESULT>(banner_->onControlColour(reinterpret_cast<HDC>(wParam)));
    }
    Control* control = controlFrom(reinterpret_cast<HWND>(lParam));
    if (HBRUSH brush = control ? control->onControlColour(reinterpret_cast<HDC>(wParam)) : nullptr) {
        return reinterpret_cast<LRESULT>(brush);
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void MainWindow::onTimer(UINT_PTR id)
{
    if (id == bannerTimerId && onBannerTick_) {
        onBannerTick_();
    } else if (id == retryTimerId) {
        retryTimer_->stop();
        gate_->deliverPending();
    }
}

// The window moved to a monitor of another DPI (or that monitor's scale
// changed): everything again from the layout, in the rectangle the system
// suggests.
void MainWindow::onDpiChanged(int dpi, const RECT& suggested)
{
    scale_ = DpiScale(dpi);
    applyFonts();
    placeControls();
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::onDestroy()
{
    bannerTimer_->stop();
    retryTimer_->stop();
    PostQuitMessage(0);
}

}  // namespace quendal
