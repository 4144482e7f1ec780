/*
 * Implements the calculator's form on top of the main window's controls. Each method reaches its
 * control through a MainWindow accessor and forwards a single call, with no state of its own
 * beyond the window reference. The box accessors dereference pointers that MainWindow fills only
 * when it builds its controls. So a form must not be used before the window's controls exist or
 * after they are gone.
 */
#include "native_form.h"

#include "banner.h"
#include "date_box.h"
#include "entry_box.h"
#include "main_window.h"
#include "rule_button.h"

namespace quendal {

NativeForm::NativeForm(MainWindow& window) : window_(window) {}

DateValue NativeForm::startDate() const
{
    return window_.startDateBox().value();
}

void NativeForm::setStartDate(DateValue value)
{
    window_.startDateBox().setValue(value);
}

DateValue NativeForm::endDate() const
{
    return window_.endDateBox().value();
}

void NativeForm::setEndDate(DateValue value)
{
    window_.endDateBox().setValue(value);
}

void NativeForm::setStartDateBold(bool bold)
{
    window_.startDateBox().setBold(bold);
}

void NativeForm::setEndDateBold(bool bold)
{
    window_.endDateBox().setBold(bold);
}

Text NativeForm::durationText() const
{
    return window_.durationBox().text();
}

// Uses writeText, not a plain text setter, so the box decides how a program-made change is
// written.
void NativeForm::setDurationText(const Text& text)
{
    window_.durationBox().writeText(text);
}

Text NativeForm::intervalText() const
{
    return window_.intervalBox().text();
}

void NativeForm::setIntervalText(const Text& text)
{
    window_.intervalBox().writeText(text);
}

void NativeForm::setDurationInputMode(InputMode mode)
{
    window_.durationBox().setInputMode(mode);
}

void NativeForm::setDurationBackgroundColour(Colour colour)
{
    window_.durationBox().setBackgroundColour(colour);
}

void NativeForm::setDurationSelectionStart(std::int32_t start)
{
    window_.durationBox().setSelectionStart(start);
}

void NativeForm::setDurationSelectionLength(std::int32_t length)
{
    window_.durationBox().setSelectionLength(length);
}

// Focus always goes to the duration box, whatever the form last showed. The call is the global
// Win32 SetFocus on the box's window handle.
void NativeForm::setFocus()
{
    ::SetFocus(window_.durationBox().handle());
}

// ruleButton maps the rule to its button in the window; the checked state is read live from the
// control.
bool NativeForm::ruleChecked(CalcRule rule) const
{
    return window_.ruleButton(rule).checked();
}

void NativeForm::setRuleChecked(CalcRule rule, bool checked)
{
    window_.ruleButton(rule).setChecked(checked);
}

void NativeForm::setBannerCaption(const Text& caption)
{
    window_.banner().setCaption(caption);
}

std::int32_t NativeForm::bannerLeft() const
{
    return window_.banner().left();
}

// Banner positions and widths cross in layout pixels, so callers never deal with the window's
// current DPI.
void NativeForm::setBannerLeft(std::int32_t left)
{
    window_.banner().setLeft(left);
}

std::int32_t NativeForm::bannerWidth() const
{
    return window_.banner().width();
}

void NativeForm::setBannerWidth(std::int32_t width)
{
    window_.banner().setWidth(width);
}

// This is the outer width, frame included, in layout pixels, not the client width. Banner
// positions are meant to be compared against it.
std::int32_t NativeForm::windowWidth() const
{
    return window_.outerFrameWidth();
}

}  // namespace quendal
