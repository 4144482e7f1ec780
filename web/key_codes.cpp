/*
 * Turns a browser keyboard event into a Windows virtual-key code and a modifier mask. The key code
 * is looked up by physical key name in a fixed table, then as a digit, and only then taken from
 * keyCode.
 */
#include "key_codes.h"

#include <cstring>
#include <string>

#include "form/duration_entry.h"

namespace quendal {

namespace {

struct NamedKey {
    const char* code;
    std::int32_t windowsCode;
};

constexpr NamedKey namedKeys[] = {
    {"Minus", minusKeyCode},       {"NumpadSubtract", minusKeyCode}, {"Enter", enterKeyCode},
    {"NumpadEnter", enterKeyCode}, {"NumpadDecimal", 190},           {"NumpadDivide", 191},
};

// "Digit7" and "Numpad7" give the digit's character code, -1 otherwise.
std::int32_t digitKey(const std::string& code)
{
    for (const char* prefix : {"Digit", "Numpad"}) {
        const std::size_t length = std::strlen(prefix);
        // Only a prefix plus one digit matches: "Digit7" returns '7' (55), while "Digit10" and
        // "Numpad+" fall through.
        if (code.size() == length + 1 && code.compare(0, length, prefix) == 0 && code[length] >= '0' &&
            code[length] <= '9') {
            return code[length];
        }
    }
    return -1;
}

}  // namespace

std::int32_t windowsKeyCode(const dom::JsValue& event)
{
    // A code that is not a string reads as empty and matches no table entry or digit.
    const std::string code = event["code"].isString() ? event["code"].asString() : std::string();
    for (const NamedKey& key : namedKeys) {
        if (code == key.code) {
            return key.windowsCode;
        }
    }
    const std::int32_t digit = digitKey(code);
    if (digit >= 0) {
        return digit;
    }
    // Masking keeps the result within 0 to 255.
    return event["keyCode"].asInt() & 0xFF;
}

std::int32_t shiftStateOf(const dom::JsValue& event)
{
    const std::string key = event["key"].isString() ? event["key"].asString() : std::string();
    std::int32_t state = 0;
    // Ctrl pressed alone has key "Control" and gives 0, while Ctrl+Shift+A gives 1 | 2 = 3.
    if (event["ctrlKey"].asBool() && key != "Control") {
        state |= 1;
    }
    if (event["shiftKey"].asBool() && key != "Shift") {
        state |= 2;
    }
    if (event["altKey"].asBool() && key != "Alt") {
        state |= 4;
    }
    return state;
}

}  // namespace quendal
