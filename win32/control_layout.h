#pragma once

#include <windows.h>

#include <array>

#include "form/window_layout.h"

namespace quendal {

// One control of the window's layout with what Win32 adds to it: its
// window class and styles.
struct LayoutRow : LayoutControl {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

// In layout order: the first lies on top of the later ones of its parent.
// The banner timer 时钟1 has no window and is not listed.
const std::array<LayoutRow, layoutControlCount - 1>& controlLayout();

}  // namespace quendal
