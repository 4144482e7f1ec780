/*
 * Wraps a native radio button. It reads and sets the check through button messages, turns
 * BN_CLICKED into onClick except while WM_SETFOCUS is being handled, and answers the client-area
 * accessibility query with an object named after the rule. Every other message goes to passOn.
 */
#include "rule_button.h"

#include <oleacc.h>

#include <utility>

#include "rule_button_accessible.h"

namespace quendal {

RuleButton::RuleButton(HWND handle, std::wstring accessibleName)
    : Control(handle), accessibleName_(std::move(accessibleName))
{
}

bool RuleButton::checked() const
{
    return SendMessageW(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RuleButton::setChecked(bool checked)
{
    SendMessageW(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RuleButton::raiseClick()
{
    if (onClick) {
        onClick();
    }
}

void RuleButton::onCommand(WORD code)
{
    // takingFocus_ is true only during the passOn of WM_SETFOCUS, so a click the native button
    // reports while it takes focus is dropped.
    if (code == BN_CLICKED && !takingFocus_) {
        raiseClick();
    }
}

LRESULT RuleButton::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFOCUS) {
        takingFocus_ = true;
        const LRESULT result = passOn(message, wParam, lParam);
        takingFocus_ = false;
        return result;
    }
    // Only OBJID_CLIENT is answered here; both sides are compared as 32-bit values because the
    // object id arrives in the low part of lParam.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        return answerRuleButtonObject(handle(), accessibleName_, wParam);
    }
    return passOn(message, wParam, lParam);
}

}  // namespace quendal
