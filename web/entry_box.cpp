#include "entry_box.h"

#include "form/duration_entry.h"
#include "form/entry_rules.h"
#include "key_codes.h"

namespace quendal {

namespace {

// The code points of a UTF-8 string that the box takes in mode.
std::string acceptedCharacters(InputMode mode, const std::string& utf8)
{
    std::string kept;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4));
        // Only ASCII code points can be digits or "-"; the others are
        // refused in integer mode and kept whole otherwise.
        const std::uint32_t codePoint = length == 1 ? lead : 0x80;
        if (acceptsTypedCharacter(mode, codePoint)) {
            kept.append(utf8, i, length);
        }
        i += length;
    }
    return kept;
}

bool isTyping(const std::string& inputType)
{
    return inputType == "insertText" || inputType == "insertCompositionText" ||
           inputType == "insertReplacementText";
}

}  // namespace

EntryBox::EntryBox(dom::JsValue input) : input_(std::move(input))
{
    input_.set("readOnly", true);
}

Text EntryBox::text() const
{
    return dom::toText(input_["value"]);
}

void EntryBox::writeText(const Text& text)
{
    input_.set("value", dom::toJs(text));
    input_.call("setSelectionRange", 0, 0);
    dom::scrollToStartBeforePaint(input_);
    raiseTextChanged();
}

void EntryBox::setInputMode(InputMode mode)
{
    mode_ = mode;
    input_.set("readOnly", mode == InputMode::readOnly);
}

void EntryBox::setBackgroundColour(Colour colour)
{
    // The face colour is the stylesheet's; white is written here.
    if (colour == systemDefaultColour) {
        dom::setStyle(input_, "backgroundColor", "");
        return;
    }
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    dom::setStyle(input_, "backgroundColor", css);
}

void EntryBox::setSelectionStart(std::int32_t start)
{
    if (start == -1) {
        const int end = input_["value"]["length"].asInt();
        input_.call("setSelectionRange", end, end);
    }
}

void EntryBox::setSelectionLength(std::int32_t length)
{
    if (length == -1) {
        input_.call("setSelectionRange", 0, input_["value"]["length"].asInt(),
                          std::string("forward"));
    }
}

void EntryBox::focus()
{
    input_.call("focus");
}

void EntryBox::onKeyDownEvent(dom::JsValue& event)
{
    const std::int32_t code = windowsKeyCode(event);
    lastKeyUnidentified_ = code == unidentifiedKeyCode;
    if (onKeyDown) {
        onKeyDown(code, shiftStateOf(event));
    }
}

void EntryBox::onBeforeInput(dom::JsValue& event)
{
    const std::string inputType = event["inputType"].asString();
    if (mode_ == InputMode::readOnly) {
        event.call("preventDefault");
        return;
    }
    // Pastes and drops go in whole, as in the desktop windows: the text is
    // cleaned when the focus leaves.
    if (!isTyping(inputType) || event["data"].isNull()) {
        return;
    }
    const std::string typed = event["data"].asString();
    if (typed == "-" && lastKeyUnidentified_ && event["cancelable"].asBool()) {
        // What the minus key does before its character arrives.
        event.call("preventDefault");
        if (onKeyDown) {
            onKeyDown(minusKeyCode, 0);
        }
        insertTyped(typed);
        return;
    }
    const std::string kept = acceptedCharacters(mode_, typed);
    if (kept == typed) {
        return;
    }
    if (event["cancelable"].asBool()) {
        event.call("preventDefault");
        if (!kept.empty()) {
            insertTyped(kept);
        }
    }
}

// An input method's text cannot be refused while it is composed; its
// committed text is filtered like typed characters once composing ends.
void EntryBox::onCompositionEnd(dom::JsValue& event)
{
    if (mode_ != InputMode::integerEntry || !event["data"].isString()) {
        return;
    }
    const dom::JsValue committed = event["data"];
    const std::string typed = committed.asString();
    const std::string kept = acceptedCharacters(mode_, typed);
    const int end = input_["selectionStart"].asInt();
    const int start = end - committed["length"].asInt();
    if (kept == typed || start < 0 ||
        input_["value"].call("slice", start, end).asString() != typed) {
        return;
    }
    input_.call("setRangeText", kept, start, end, std::string("end"));
    raiseTextChanged();
}

void EntryBox::insertTyped(const std::string& text)
{
    const dom::JsValue start = input_["selectionStart"];
    const dom::JsValue end = input_["selectionEnd"];
    input_.call("setRangeText", text, start, end, std::string("end"));
    raiseTextChanged();
}

void EntryBox::onInput()
{
    raiseTextChanged();
}

void EntryBox::onFocusOut()
{
    if (mode_ == InputMode::integerEntry) {
        normaliseInteger();
    }
}

void EntryBox::normaliseInteger()
{
    const Text cleaned = normalisedIntegerText(text());
    if (cleaned == text()) {
        return;
    }
    const int remembered = input_["selectionStart"].asInt();
    writeText(cleaned);
    input_.call("setSelectionRange", remembered, remembered);
}

void EntryBox::raiseTextChanged()
{
    if (onTextChanged) {
        onTextChanged();
    }
}

}  // namespace quendal
