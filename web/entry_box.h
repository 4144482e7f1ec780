#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "form/calculator_form.h"
#include "dom.h"

namespace quendal {

// A single-line entry box over an <input>, as the calculator relies on it:
// every program write raises onTextChanged once, inside the write, with the
// caret at the start; every user edit raises it once; onKeyDown runs before
// the box sees a key; read-only still takes the focus and selects; integer
// mode lets typed characters through only if they are digits or "-" and
// cleans the text when the focus leaves.
class EntryBox final {
public:
    explicit EntryBox(dom::JsValue input);

    Text text() const;
    void writeText(const Text& text);
    void setInputMode(InputMode mode);
    void setBackgroundColour(Colour colour);
    void setSelectionStart(std::int32_t start);
    void setSelectionLength(std::int32_t length);
    void focus();

    // The box's share of the page's events.
    void onKeyDownEvent(dom::JsValue& event);
    void onBeforeInput(dom::JsValue& event);
    void onCompositionEnd(dom::JsValue& event);
    void onInput();
    void onFocusOut();

    const dom::JsValue& element() const { return input_; }

    std::function<void()> onTextChanged;
    std::function<void(std::int32_t keyCode, std::int32_t shiftState)> onKeyDown;

private:
    void raiseTextChanged();
    // Puts text where the selection is, as typing would.
    void insertTyped(const std::string& text);
    void normaliseInteger();

    dom::JsValue input_;
    InputMode mode_ = InputMode::readOnly;
    // A virtual keyboard's key (code 229) names no key: its minus is known
    // only from the character it sends.
    bool lastKeyUnidentified_ = false;
};

}  // namespace quendal
