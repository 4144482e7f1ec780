#pragma once

#include <windows.h>

#include <string>

namespace quendal {

// Answers a screen reader's WM_GETOBJECT for a rule button's client area.
// The button draws no text of its own (the coloured label laid over it
// shows the rule), so a system proxy would leave it nameless; this object
// names it after its rule and reports the radio role and checked state from
// the button itself (Wine's proxy reports neither). Everything else is the
// system's standard proxy's.
LRESULT answerRuleButtonObject(HWND button, const std::wstring& name, WPARAM flags);

}  // namespace quendal
