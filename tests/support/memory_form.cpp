/*
 * Implements the in-memory form: every setter logs first and then stores, the date setters refuse
 * values that fail partsFromDate or fall before firstDay_'s day, and setDurationText raises
 * onDurationTextChanged inside the write under a depth guard. The user actions check focus and
 * input mode before they reach userEdit or the calculator's handlers (onDurationKeyDown,
 * selectRule, onStartDateChanged, onEndDateChanged). Caret and selection are kept as a caret with
 * a selection that ends at it.
 */
#include "memory_form.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "form/duration_entry.h"
#include "form/entry_rules.h"
#include "form/recalculation.h"
#include "form/rule_selection.h"

namespace quendal::testing {

namespace {

// Deep enough for any nesting the calculator may legitimately cause; an
// endless correction fails the test instead of overflowing the stack.
constexpr int maxEventDepth = 64;

std::size_t ruleIndex(CalcRule rule)
{
    // Rules are numbered from 1 and checked_ has three slots, so rule 1 reads slot 0 and rule 3
    // reads slot 2.
    return static_cast<std::size_t>(rule) - 1;
}

std::int32_t keyCodeOf(char character)
{
    // Minus has no letter code and gets minusKeyCode. Other characters are upper-cased, so 'a'
    // gives 65 and digits keep their own codes. The unsigned char cast keeps toupper defined for
    // bytes above 127.
    if (character == '-') {
        return minusKeyCode;
    }
    return std::toupper(static_cast<unsigned char>(character));
}

}  // namespace

MemoryForm::MemoryForm(DateValue start, DateValue end) : startDate_(start), endDate_(end) {}

bool MemoryForm::boxTakes(DateValue value) const
{
    // The floor drops firstDay_'s time of day. With firstDay_ at 1752-09-14 15:00, a value of
    // 1752-09-14 09:00 is still taken.
    return partsFromDate(value) && toLinearDays(value) >= std::floor(toLinearDays(firstDay_));
}

void MemoryForm::setStartDate(DateValue value)
{
    // The write is logged before the check, so a refused date still shows in the log.
    log_.push_back("startDate");
    if (boxTakes(value)) {
        startDate_ = value;
    }
}

void MemoryForm::setEndDate(DateValue value)
{
    log_.push_back("endDate");
    if (boxTakes(value)) {
        endDate_ = value;
    }
}

void MemoryForm::setStartDateBold(bool bold)
{
    log_.push_back(bold ? "startDateBold=1" : "startDateBold=0");
    startDateBold_ = bold;
}

void MemoryForm::setEndDateBold(bool bold)
{
    log_.push_back(bold ? "endDateBold=1" : "endDateBold=0");
    endDateBold_ = bold;
}

void MemoryForm::setDurationText(const Text& text)
{
    log_.push_back("durationText=" + text);
    durationText_ = text;
    // Caret and selection go to 0 before the event is raised, so the handler sees a caret at the
    // start of the new text.
    caret_ = 0;
    selectionLength_ = 0;
    raiseDurationTextChanged();
}

void MemoryForm::setIntervalText(const Text& text)
{
    log_.push_back("intervalText=" + text);
    intervalText_ = text;
}

void MemoryForm::setDurationInputMode(InputMode mode)
{
    log_.push_back("inputMode=" + std::to_string(static_cast<int>(mode)));
    inputMode_ = mode;
}

void MemoryForm::setDurationBackgroundColour(Colour colour)
{
    log_.push_back("background=" + std::to_string(colour));
    background_ = colour;
}

void MemoryForm::setDurationSelectionStart(std::int32_t start)
{
    log_.push_back("selectionStart=" + std::to_string(start));
    // Only -1 is acted on: it moves the caret to the end with nothing selected. Any other value is
    // only logged.
    if (start == -1) {
        caret_ = textLength(durationText_);
        selectionLength_ = 0;
    }
}

void MemoryForm::setDurationSelectionLength(std::int32_t length)
{
    log_.push_back("selectionLength=" + std::to_string(length));
    // Because the selection ends at the caret, -1 selects the whole text: caret and length both
    // become the text length.
    if (length == -1) {
        caret_ = textLength(durationText_);
        selectionLength_ = caret_;
    }
}

void MemoryForm::setFocus()
{
    // Only another control can lose the focus here, and none of them has
    // focus-loss handling; a box that already has the focus is left alone.
    log_.push_back("setFocus");
    focus_ = Focus::durationBox;
}

bool MemoryForm::ruleChecked(CalcRule rule) const
{
    return checked_[ruleIndex(rule)];
}

void MemoryForm::setRuleChecked(CalcRule rule, bool checked)
{
    log_.push_back("checked" + std::to_string(static_cast<int>(rule)) + (checked ? "=1" : "=0"));
    checked_[ruleIndex(rule)] = checked;
}

void MemoryForm::setBannerCaption(const Text& caption)
{
    bannerCaption_ = caption;
}

void MemoryForm::setBannerLeft(std::int32_t left)
{
    bannerLeft_ = clampPosition(left);
}

void MemoryForm::setBannerWidth(std::int32_t width)
{
    bannerWidth_ = clampExtent(width);
}

void MemoryForm::raiseDurationTextChanged()
{
    ++durationTextChangedCount_;
    // depth_ is reset before throwing, so later events on the same form count from zero again.
    // maxDepth_ keeps the deepest nesting a handler's own rewrites reached.
    if (++depth_ > maxEventDepth) {
        depth_ = 0;
        throw std::runtime_error("endless textChanged nesting");
    }
    maxDepth_ = std::max(maxDepth_, depth_);
    onDurationTextChanged(*this);
    --depth_;
}

void MemoryForm::userEdit(const Text& replacement)
{
    // The selection ends at the caret. With text "123", caret 3 and selection 2, begin is 1, "23"
    // is replaced by "4", giving "14" with the caret at 2.
    const auto begin = static_cast<std::size_t>(caret_ - selectionLength_);
    durationText_.replace(begin, static_cast<std::size_t>(selectionLength_), replacement);
    caret_ = static_cast<std::int32_t>(begin + replacement.size());
    selectionLength_ = 0;
    raiseDurationTextChanged();
}

void MemoryForm::typeCharacter(char character)
{
    // The key handler runs first and may change the focus or the input mode, so both are checked
    // only after it returns.
    pressKey(keyCodeOf(character));
    if (focus_ == Focus::durationBox &&
        acceptsTypedCharacter(inputMode_, static_cast<unsigned char>(character))) {
        userEdit(Text(1, character));
    }
}

void MemoryForm::pressKey(std::int32_t keyCode, std::int32_t shiftState)
{
    if (focus_ == Focus::durationBox) {
        onDurationKeyDown(*this, keyCode, shiftState);
    }
}

void MemoryForm::paste(const Text& text)
{
    // A paste skips the typed-character filter. Only the read-only mode blocks it.
    if (focus_ == Focus::durationBox && inputMode_ != InputMode::readOnly) {
        userEdit(text);
    }
}

void MemoryForm::backspace()
{
    if (focus_ != Focus::durationBox || inputMode_ == InputMode::readOnly) {
        return;
    }
    if (selectionLength_ == 0) {
        if (caret_ == 0) {
            return;
        }
        // With no selection, the byte before the caret is selected so that userEdit deletes
        // exactly one byte.
        selectionLength_ = 1;
    }
    userEdit({});
}

void MemoryForm::placeCaret(std::int32_t position)
{
    caret_ = std::max(0, std::min(position, textLength(durationText_)));
    selectionLength_ = 0;
}

void MemoryForm::focusDurationBox()
{
    focus_ = Focus::durationBox;
}

// The integer-entry clean-up of a duration box that is losing the focus.
void MemoryForm::loseFocus()
{
    if (focus_ != Focus::durationBox || inputMode_ != InputMode::integerEntry) {
        return;
    }
    // The text is rewritten only if normalising changes it. setDurationText sends the caret to 0,
    // so the old selection start is put back afterwards, clamped to the new length.
    const Text cleaned = normalisedIntegerText(durationText_);
    if (cleaned == durationText_) {
        return;
    }
    const std::int32_t remembered = caret_ - selectionLength_;
    setDurationText(cleaned);
    placeCaret(remembered);
}

void MemoryForm::clickRuleButton(CalcRule rule)
{
    // The duration box's clean-up runs before the click, so selectRule sees the cleaned text. The
    // buttons are then unchecked one by one without logging, as a radio group does.
    loseFocus();
    focus_ = Focus::ruleButton;
    for (bool& each : checked_) {
        each = false;
    }
    checked_[ruleIndex(rule)] = true;
    selectRule(*this, rule);
}

void MemoryForm::pressRuleLabel(CalcRule rule)
{
    // A label press neither runs the focus clean-up nor changes checked_.
    selectRule(*this, rule);
}

void MemoryForm::pickStartDate(DateValue value)
{
    // A pick skips the firstDay_ check. The new date is stored and then reported at once.
    if (partsFromDate(value)) {
        startDate_ = value;
        onStartDateChanged(*this);
    }
}

void MemoryForm::pickEndDate(DateValue value)
{
    if (partsFromDate(value)) {
        endDate_ = value;
        onEndDateChanged(*this);
    }
}

}  // namespace quendal::testing
