#pragma once

#include <cstdint>
#include <functional>

#include "control.h"

namespace quendal {

// An opaque one-line caption in the face colour: left-aligned, vertically
// centred, cut off at its edges, "&" drawn literally. It takes no focus;
// a left press reports where it hit.
class Label final : public Control {
public:
    // The window class labels are created with.
    static const wchar_t* className();
    static void registerClass(HINSTANCE instance);

    Label(HWND handle, COLORREF textColour);

    std::function<void(std::int32_t x, std::int32_t y, std::int32_t shiftState)> onLeftButtonDown;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();

    COLORREF textColour_;
    HFONT font_ = nullptr;
};

}  // namespace quendal
