#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "control.h"

namespace quendal {

// A STATIC control (so screen readers take it for static text named by its
// caption), painted by itself as an opaque one-line caption in the face
// colour: left-aligned, vertically centred, cut off at its edges, "&" drawn
// literally. It takes no focus; a left press reports where it hit, the
// second press of a double click does not.
class Label final : public Control {
public:
    Label(HWND handle, COLORREF textColour);

    std::function<void(std::int32_t x, std::int32_t y, std::int32_t shiftState)> onLeftButtonDown;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();

    COLORREF textColour_;
    // Kept as they are written: asking itself for them at each paint would
    // cost two messages and an allocation.
    std::wstring caption_;
    HFONT font_ = nullptr;
};

}  // namespace quendal
