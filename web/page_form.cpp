/*
 * Implements the calculator's form over the page by forwarding each read and write to the matching
 * box, rule button or banner of the PageWindow it refers to. It keeps no state of its own. The
 * boxes are reached through PageWindow's accessors, so takeOverControls must have made them before
 * any of these methods runs.
 */
#include "page_form.h"

#include "page_window.h"

namespace quendal {

PageForm::PageForm(PageWindow& window) : window_(window) {}

DateValue PageForm::startDate() const
{
    return window_.startDateBox().value();
}

void PageForm::setStartDate(DateValue value)
{
    window_.startDateBox().setValue(value);
}

DateValue PageForm::endDate() const
{
    return window_.endDateBox().value();
}

void PageForm::setEndDate(DateValue value)
{
    window_.endDateBox().setValue(value);
}

void PageForm::setStartDateBold(bool bold)
{
    window_.startDateBox().setBold(bold);
}

void PageForm::setEndDateBold(bool bold)
{
    window_.endDateBox().setBold(bold);
}

Text PageForm::durationText() const
{
    return window_.durationBox().text();
}

void PageForm::setDurationText(const Text& text)
{
    window_.durationBox().writeText(text);
}

Text PageForm::intervalText() const
{
    return window_.intervalBox().text();
}

void PageForm::setIntervalText(const Text& text)
{
    window_.intervalBox().writeText(text);
}

void PageForm::setDurationInputMode(InputMode mode)
{
    window_.durationBox().setInputMode(mode);
}

void PageForm::setDurationBackgroundColour(Colour colour)
{
    window_.durationBox().setBackgroundColour(colour);
}

void PageForm::setDurationSelectionStart(std::int32_t start)
{
    window_.durationBox().setSelectionStart(start);
}

void PageForm::setDurationSelectionLength(std::int32_t length)
{
    window_.durationBox().setSelectionLength(length);
}

// The focus always goes to the duration box, whatever control held it.
void PageForm::setFocus()
{
    window_.durationBox().focus();
}

bool PageForm::ruleChecked(CalcRule rule) const
{
    // Reads the button's live checked property, so the result follows the user's latest click.
    return window_.ruleButton(rule)["checked"].asBool();
}

void PageForm::setRuleChecked(CalcRule rule, bool checked)
{
    window_.ruleButton(rule).set("checked", checked);
}

void PageForm::setBannerCaption(const Text& caption)
{
    window_.banner().setCaption(caption);
}

std::int32_t PageForm::bannerLeft() const
{
    return window_.banner().left();
}

void PageForm::setBannerLeft(std::int32_t left)
{
    // The left edge passes through clampPosition first, so an out-of-range value reaches the
    // banner pinned, not as given.
    window_.banner().setLeft(clampPosition(left));
}

std::int32_t PageForm::bannerWidth() const
{
    return window_.banner().width();
}

void PageForm::setBannerWidth(std::int32_t width)
{
    // The width is passed through clampExtent before the banner stores it.
    window_.banner().setWidth(clampExtent(width));
}

std::int32_t PageForm::windowWidth() const
{
    // The form element's offsetWidth, which on a narrow screen can be less than the layout's
    // window width.
    return window_.width();
}

}  // namespace quendal
