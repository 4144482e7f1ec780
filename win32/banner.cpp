/*
 * Mirrors the banner label's caption and rectangle, and touches the native STATIC only when a
 * value differs from the one kept. The rectangle stays in layout pixels and is turned into device
 * pixels at the scale's current DPI on each move, so a DPI change is followed.
 */
#include "banner.h"

#include "face_colour.h"
#include "wide_text.h"

namespace quendal {

Banner::Banner(HWND label, const PixelRect& laidOut, const DpiScale& scale, COLORREF textColour)
    : label_(label), rect_(laidOut), scale_(scale), textColour_(textColour)
{
}

void Banner::setCaption(const Text& caption)
{
    if (caption != caption_) {
        caption_ = caption;
        SetWindowTextW(label_, toWide(caption).c_str());
    }
}

void Banner::setLeft(std::int32_t left)
{
    left = clampPosition(left);
    if (left != rect_.left) {
        rect_.left = left;
        place(SWP_NOSIZE);
    }
}

void Banner::setWidth(std::int32_t width)
{
    width = clampExtent(width);
    if (width != rect_.width) {
        rect_.width = width;
        // SWP_NOMOVE keeps the left edge where it is, so only the width changes.
        place(SWP_NOMOVE);
    }
}

HBRUSH Banner::onControlColour(HDC dc) const
{
    SetTextColor(dc, textColour_);
    SetBkColor(dc, faceColour());
    return faceBrush(dc);
}

// SWP_NOSENDCHANGING: nothing to ask the label before it moves, one
// message less every tick.
void Banner::place(UINT flags) const
{
    const PixelRect device = scale_.toDevice(rect_);
    SetWindowPos(label_, nullptr, device.left, device.top, device.width, device.height,
                 flags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
}

}  // namespace quendal
