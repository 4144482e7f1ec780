#pragma once

#include <functional>
#include <string>

#include "control.h"

namespace quendal {

// An automatic radio button that raises click only for a user's click or
// Space, not when it takes the focus (the native button reports a click
// when an unchecked radio button receives the focus). A screen reader
// reads it by accessibleName, the rule's text, which the button itself
// does not show.
class RuleButton final : public Control {
public:
    RuleButton(HWND handle, std::wstring accessibleName);

    bool checked() const;
    void setChecked(bool checked);
    void raiseClick();

    std::function<void()> onClick;

    void onCommand(WORD code) override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::wstring accessibleName_;
    bool takingFocus_ = false;
};

}  // namespace quendal
