#include "native_form.h"

#include "date_box.h"
#include "entry_box.h"
#include "label.h"
#include "main_window.h"
#include "rule_button.h"
#include "wide_text.h"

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

void NativeForm::setFocus()
{
    ::SetFocus(window_.durationBox().handle());
}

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
    if (caption != bannerCaption_) {
        bannerCaption_ = caption;
        SetWindowTextW(window_.bannerLabel().handle(), toWide(caption).c_str());
    }
}

// The banner's rectangle in the window's client coordinates, device pixels.
RECT NativeForm::bannerRect() const
{
    RECT rect;
    GetWindowRect(window_.bannerLabel().handle(), &rect);
    MapWindowPoints(nullptr, window_.handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::int32_t NativeForm::bannerLeft() const
{
    return window_.scale().toLayout(bannerRect().left);
}

void NativeForm::setBannerLeft(std::int32_t left)
{
    const RECT rect = bannerRect();
    SetWindowPos(window_.bannerLabel().handle(), nullptr, window_.scale().toDevice(clampPosition(left)),
                 rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::int32_t NativeForm::bannerWidth() const
{
    const RECT rect = bannerRect();
    return window_.scale().toLayout(rect.right - rect.left);
}

void NativeForm::setBannerWidth(std::int32_t width)
{
    const RECT rect = bannerRect();
    SetWindowPos(window_.bannerLabel().handle(), nullptr, 0, 0, window_.scale().toDevice(clampExtent(width)),
                 rect.bottom - rect.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::int32_t NativeForm::windowWidth() const
{
    return window_.outerFrameWidth();
}

}  // namespace quendal
