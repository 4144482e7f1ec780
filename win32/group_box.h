#pragma once

#include "control.h"

namespace quendal {

// The rule group's frame. It is the parent of the rule buttons and labels,
// so their notifications reach it: it passes them on to the window.
class GroupBox final : public Control {
public:
    explicit GroupBox(HWND handle);

    HBRUSH onControlColour(HDC dc) override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace quendal
