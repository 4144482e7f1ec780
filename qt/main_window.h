#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "form/calculator_form.h"
#include "date_box.h"
#include "form/date_change_gate.h"
#include "entry_box.h"
#include "held_date_change_flush.h"
#include "keyboard_router.h"
#include "label.h"
#include "qt_retry_timer.h"
#include "form/window_layout.h"

namespace quendal {

struct ProgramState;
class ExplanationTips;
class WidgetForm;

// The program's one window: nineteen controls at fixed places. It holds no
// calculator logic; bindEvents connects the controls' events to the
// calculator's handlers through a WidgetForm.
class MainWindow final : public QWidget {
public:
    static constexpr int outerWidth = windowOuterWidth;
    static constexpr int outerHeight = windowOuterHeight;

    explicit MainWindow(const TickClock& clock);
    ~MainWindow() override;

    // Connects every control event to its handler; nothing reaches the
    // program before this.
    void bindEvents(ProgramState& program);
    CalculatorForm& form();

    // Shows the window centred on the primary screen, activated, with the
    // focus on the first control of the cycle.
    void showCentred();

    // The outer width, frame included; without a window manager there is
    // no frame, and the designed frame is counted instead.
    int outerFrameWidth() const;

    DateBox* startDateBox() const { return startDateBox_; }
    DateBox* endDateBox() const { return endDateBox_; }
    EntryBox* durationBox() const { return durationBox_; }
    EntryBox* intervalBox() const { return intervalBox_; }
    QRadioButton* ruleButton(CalcRule rule) const;
    Label* ruleLabel(CalcRule rule) const;
    Label* bannerLabel() const { return bannerLabel_; }
    QGroupBox* ruleGroup() const { return ruleGroup_; }

private:
    void setUpWindow();
    void createControls();
    void createControl(const LayoutControl& row, QWidget* parent);
    QWidget* createRuleButton(const LayoutControl& row, QColor colour, QWidget* parent);
    QWidget* createLabel(const LayoutControl& row, QColor colour, QWidget* parent);
    void createBannerTimer(const LayoutControl& row);
    void createKeyboardRouter();
    void createHeldDateChangeFlush();
    void unbindEvents();

    QtRetryTimer retryTimer_;
    DateChangeGate gate_;
    // Gone before the gate and before the controls, whose destruction still
    // moves the focus.
    std::unique_ptr<HeldDateChangeFlush> heldChangeFlush_;
    QGroupBox* ruleGroup_ = nullptr;
    std::array<QRadioButton*, 3> ruleButtons_{};
    std::array<Label*, 3> ruleLabels_{};
    DateBox* startDateBox_ = nullptr;
    DateBox* endDateBox_ = nullptr;
    EntryBox* durationBox_ = nullptr;
    EntryBox* intervalBox_ = nullptr;
    Label* bannerLabel_ = nullptr;
    QTimer* bannerTimer_ = nullptr;
    // Destroyed before the controls, whose last signals it must not see.
    std::unique_ptr<ExplanationTips> explanationTips_;
    std::unique_ptr<WidgetForm> form_;
};

}  // namespace quendal
