/*
 * Implements the calculator's form interface over the main window's controls. Each getter and
 * setter forwards to one control and converts texts between the core's GBK Text and QString on the
 * way. The form holds no state except the last banner caption written, so writing an unchanged
 * caption costs no conversion.
 */
#include "widget_form.h"

#include "main_window.h"
#include "qt_text.h"

namespace quendal {

WidgetForm::WidgetForm(MainWindow& window) : window_(window) {}

DateValue WidgetForm::startDate() const
{
    return window_.startDateBox()->value();
}

void WidgetForm::setStartDate(DateValue value)
{
    window_.startDateBox()->setValue(value);
}

DateValue WidgetForm::endDate() const
{
    return window_.endDateBox()->value();
}

void WidgetForm::setEndDate(DateValue value)
{
    window_.endDateBox()->setValue(value);
}

void WidgetForm::setStartDateBold(bool bold)
{
    window_.startDateBox()->setBold(bold);
}

void WidgetForm::setEndDateBold(bool bold)
{
    window_.endDateBox()->setBold(bold);
}

Text WidgetForm::durationText() const
{
    // Text is converted from the QString to GBK each time it is read; nothing is cached.
    return toText(window_.durationBox()->text());
}

void WidgetForm::setDurationText(const Text& text)
{
    window_.durationBox()->writeText(toQString(text));
}

Text WidgetForm::intervalText() const
{
    return toText(window_.intervalBox()->text());
}

void WidgetForm::setIntervalText(const Text& text)
{
    window_.intervalBox()->writeText(toQString(text));
}

void WidgetForm::setDurationInputMode(InputMode mode)
{
    window_.durationBox()->setInputMode(mode);
}

void WidgetForm::setDurationBackgroundColour(Colour colour)
{
    window_.durationBox()->setBackgroundColour(colour);
}

void WidgetForm::setDurationSelectionStart(std::int32_t start)
{
    window_.durationBox()->setSelectionStart(start);
}

void WidgetForm::setDurationSelectionLength(std::int32_t length)
{
    window_.durationBox()->setSelectionLength(length);
}

void WidgetForm::setFocus()
{
    // The form's focus always means the duration box.
    window_.durationBox()->setFocus(Qt::OtherFocusReason);
}

bool WidgetForm::ruleChecked(CalcRule rule) const
{
    return window_.ruleButton(rule)->isChecked();
}

void WidgetForm::setRuleChecked(CalcRule rule, bool checked)
{
    // An exclusive button refuses to be unchecked while it is the checked
    // one; the write must take effect as written.
    QRadioButton* button = window_.ruleButton(rule);
    // With exclusivity off for the write, setRuleChecked(rule, false) really unchecks the button
    // that is currently checked.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(true);
}

void WidgetForm::setBannerCaption(const Text& caption)
{
    // The comparison is made on the GBK text, before any conversion to QString.
    if (caption != bannerCaption_) {
        bannerCaption_ = caption;
        window_.bannerLabel()->setCaption(toQString(caption));
    }
}

std::int32_t WidgetForm::bannerLeft() const
{
    return window_.bannerLabel()->x();
}

void WidgetForm::setBannerLeft(std::int32_t left)
{
    Label* banner = window_.bannerLabel();
    // The new left edge goes through clampPosition; the vertical position is kept.
    banner->move(clampPosition(left), banner->y());
}

std::int32_t WidgetForm::bannerWidth() const
{
    return window_.bannerLabel()->width();
}

void WidgetForm::setBannerWidth(std::int32_t width)
{
    Label* banner = window_.bannerLabel();
    // The width goes through clampExtent; the height is kept.
    banner->resize(clampExtent(width), banner->height());
}

std::int32_t WidgetForm::windowWidth() const
{
    // The outer width, frame included, and not the client width.
    return window_.outerFrameWidth();
}

}  // namespace quendal
