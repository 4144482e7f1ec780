#pragma once

#include <windows.h>

#include <cstdint>

namespace quendal {

// The key code the calculator sees: keypad digits, minus, point and divide
// as on the main keyboard, otherwise the lowest 8 bits of the virtual key.
std::int32_t calculatorKeyCode(WPARAM virtualKey);

// 1 Ctrl + 2 Shift + 4 Alt, as held now; a modifier key does not count
// itself.
std::int32_t shiftStateFor(WPARAM virtualKey);
std::int32_t currentShiftState();

}  // namespace quendal
