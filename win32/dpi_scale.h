#pragma once

#include <windows.h>

namespace quendal {

// A rectangle in pixels, of the layout (designed at 96 dots per inch) or of
// the device.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

// Layout pixels to device pixels at one DPI, and back. Everything on the
// screen is computed from layout pixels, never from another DPI's device
// pixels, so moving between monitors back and forth drifts by no pixel.
class DpiScale {
public:
    explicit DpiScale(int dpi) : dpi_(dpi) {}

    // The system's DPI: that of the primary screen at log-on, which the
    // system's metrics and fonts are given at.
    static DpiScale ofSystem()
    {
        HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return DpiScale(dpi > 0 ? dpi : designDpi);
    }

    int dpi() const { return dpi_; }
    int toDevice(int layout) const { return MulDiv(layout, dpi_, designDpi); }
    int toLayout(int device) const { return MulDiv(device, designDpi, dpi_); }
    PixelRect toDevice(const PixelRect& layout) const
    {
        return {toDevice(layout.left), toDevice(layout.top), toDevice(layout.width), toDevice(layout.height)};
    }
    // A device length at another DPI given at this one (a system metric).
    int toDpi(int device, const DpiScale& other) const { return MulDiv(device, other.dpi_, dpi_); }

    static constexpr int designDpi = 96;

private:
    int dpi_;
};

// The DPI the window is drawn at: its monitor's when the program is
// per-monitor aware on Windows 10 1607 or later, else the system's.
DpiScale scaleOfWindow(HWND window);

}  // namespace quendal
