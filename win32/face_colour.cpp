#include "face_colour.h"

#include <algorithm>

namespace quendal {

namespace {

constexpr COLORREF standardLightFace = RGB(240, 240, 240);

// HSL lightness below the middle, as the Qt window judges a dark desktop.
bool isDark(COLORREF colour)
{
    const int red = GetRValue(colour);
    const int green = GetGValue(colour);
    const int blue = GetBValue(colour);
    return (std::max({red, green, blue}) + std::min({red, green, blue})) / 2 < 128;
}

}  // namespace

COLORREF faceColour()
{
    const COLORREF system = GetSysColor(COLOR_BTNFACE);
    return isDark(system) ? standardLightFace : system;
}

HBRUSH faceBrush(HDC dc)
{
    SetDCBrushColor(dc, faceColour());
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void paintFace(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, faceBrush(dc));
}

}  // namespace quendal
