/*
 * Maps virtual keys to the codes and modifier bits the calculator expects, reading modifiers from
 * the key state as of the current message.
 */
#include "key_codes.h"

namespace quendal {

namespace {

bool held(int virtualKey)
{
    // The high bit, set while a key is down, makes the SHORT negative.
    return GetKeyState(virtualKey) < 0;
}

}  // namespace

std::int32_t calculatorKeyCode(WPARAM virtualKey)
{
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) {
        // For example, VK_NUMPAD7 becomes '7', the same code as the main-row 7 key.
        return static_cast<std::int32_t>('0' + (virtualKey - VK_NUMPAD0));
    }
    switch (virtualKey) {
    case VK_SUBTRACT:
        return VK_OEM_MINUS;
    case VK_DECIMAL:
        return VK_OEM_PERIOD;
    case VK_DIVIDE:
        return VK_OEM_2;
    default:
        return static_cast<std::int32_t>(virtualKey & 0xFF);
    }
}

std::int32_t shiftStateFor(WPARAM virtualKey)
{
    std::int32_t state = 0;
    if (held(VK_CONTROL) && virtualKey != VK_CONTROL) {
        state |= 1;
    }
    if (held(VK_SHIFT) && virtualKey != VK_SHIFT) {
        state |= 2;
    }
    if (held(VK_MENU) && virtualKey != VK_MENU) {
        state |= 4;
    }
    return state;
}

std::int32_t currentShiftState()
{
    return shiftStateFor(0);
}

}  // namespace quendal
