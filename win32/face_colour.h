#pragma once

#include <windows.h>

namespace quendal {

// The dialog face colour the window is painted with: the system's, unless
// that is dark (a high-contrast theme). Every fixed caption colour of the
// window (black, red, blue, magenta, silver) was chosen for a light face,
// so the window then keeps Windows' standard light face of its own.
COLORREF faceColour();

// A brush of faceColour() for painting on dc (the DC brush, set to it).
HBRUSH faceBrush(HDC dc);

// A window's whole client area in the face colour, its answer to
// WM_ERASEBKGND.
void paintFace(HWND window, HDC dc);

}  // namespace quendal
