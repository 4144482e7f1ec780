#pragma once

#include <functional>

#include "control.h"

namespace quendal {

// An automatic radio button that raises click only for a user's click or
// Space, not when it takes the focus (the native button reports a click
// when an unchecked radio button receives the focus).
class RuleButton final : public Control {
public:
    explicit RuleButton(HWND handle);

    bool checked() const;
    void setChecked(bool checked);
    void raiseClick();

    std::function<void()> onClick;

    void onCommand(WORD code) override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool takingFocus_ = false;
};

}  // namespace quendal
