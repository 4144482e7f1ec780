#pragma once

#include <windows.h>

#include <cstdint>

#include "form/calculator_form.h"
#include "dpi_scale.h"

namespace quendal {

// The banner label as the form moves it, a plain STATIC that draws itself
// in the colours given here. The form is its only writer, so its rectangle
// is kept here in layout pixels and never read back from the control: a
// tick costs one move of the control, a resize only when the width changes,
// a caption only when the message changes. Nothing is allocated for a write
// that changes nothing.
class Banner final {
public:
    // scale: the window's, followed when it changes.
    Banner(HWND label, const PixelRect& laidOut, const DpiScale& scale, COLORREF textColour);

    std::int32_t left() const { return rect_.left; }
    std::int32_t width() const { return rect_.width; }
    HWND handle() const { return label_; }
    const PixelRect& rect() const { return rect_; }
    void setCaption(const Text& caption);
    void setLeft(std::int32_t left);
    void setWidth(std::int32_t width);
    // The answer to the label's WM_CTLCOLORSTATIC: its text colour on the
    // window's face.
    HBRUSH onControlColour(HDC dc) const;

private:
    void place(UINT flags) const;

    HWND label_;
    PixelRect rect_;
    const DpiScale& scale_;
    COLORREF textColour_;
    Text caption_;  // the GBK caption last shown, to skip converting it again
};

}  // namespace quendal
