/*
 * Declares the form adapter that lets the calculator's handlers read and change the main window's
 * controls without seeing Win32. The adapter keeps only a reference to the window. Each override
 * is answered by the matching control at call time, so values are never cached between calls.
 */
#pragma once

#include <windows.h>

#include "form/calculator_form.h"

namespace quendal {

// A forward declaration is enough here because only a reference is held; the implementation
// includes main_window.h.
class MainWindow;

// CalculatorForm over the window's native controls: every read asks the
// control, every write changes it at once. Geometry crosses in layout
// pixels.
class NativeForm final : public CalculatorForm {
public:
    // Nothing is read at construction, but the window must outlive the form.
    explicit NativeForm(MainWindow& window);

    DateValue startDate() const override;
    void setStartDate(DateValue value) override;
    DateValue endDate() const override;
    void setEndDate(DateValue value) override;
    void setStartDateBold(bool bold) override;
    void setEndDateBold(bool bold) override;
    Text durationText() const override;
    void setDurationText(const Text& text) override;
    Text intervalText() const override;
    void setIntervalText(const Text& text) override;
    void setDurationInputMode(InputMode mode) override;
    void setDurationBackgroundColour(Colour colour) override;
    void setDurationSelectionStart(std::int32_t start) override;
    void setDurationSelectionLength(std::int32_t length) override;
    void setFocus() override;
    bool ruleChecked(CalcRule rule) const override;
    void setRuleChecked(CalcRule rule, bool checked) override;
    void setBannerCaption(const Text& caption) override;
    std::int32_t bannerLeft() const override;
    void setBannerLeft(std::int32_t left) override;
    std::int32_t bannerWidth() const override;
    void setBannerWidth(std::int32_t width) override;
    std::int32_t windowWidth() const override;

private:
    // This reference is not owned. Every call goes through it to reach the window's current
    // controls.
    MainWindow& window_;
};

}  // namespace quendal
