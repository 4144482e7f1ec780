#pragma once

#include <windows.h>

namespace quendal {

// Layout pixels (designed at 96 dots per inch) to device pixels at the
// system's DPI, and back. Rounding both ways returns every layout value
// unchanged, so the banner can read back what it wrote.
class DpiScale {
public:
    explicit DpiScale(int dpi) : dpi_(dpi) {}

    // The DPI of the primary screen, which a system-aware program draws at.
    static DpiScale ofSystem()
    {
        HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return DpiScale(dpi > 0 ? dpi : designDpi);
    }

    int toDevice(int layout) const { return MulDiv(layout, dpi_, designDpi); }
    int toLayout(int device) const { return MulDiv(device, designDpi, dpi_); }

    static constexpr int designDpi = 96;

private:
    int dpi_;
};

}  // namespace quendal
