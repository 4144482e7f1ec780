#pragma once

#include <cstdint>

#include "dom.h"

namespace quendal {

// What a virtual keyboard reports for every key: the character comes only
// through the input events.
inline constexpr std::int32_t unidentifiedKeyCode = 229;

// The Windows virtual-key code of a keyboard event, from the key's place on
// the keyboard (KeyboardEvent.code), not from keyCode, which differs between
// browsers (Firefox gives 173 for the main minus). Keypad keys report like
// their main-keyboard twins.
std::int32_t windowsKeyCode(const dom::JsValue& event);

// 1 Ctrl + 2 Shift + 4 Alt; a modifier key pressed alone does not count
// itself.
std::int32_t shiftStateOf(const dom::JsValue& event);

}  // namespace quendal
