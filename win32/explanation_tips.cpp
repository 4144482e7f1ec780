/*
 * Registers each control as a tool of one tooltip window, keyed by the control's handle and with
 * callback text. When the tooltip asks for text, onNotify finds the matching tool and calls its
 * explain function. The result is kept in shown_, so the pointer handed to the tooltip stays valid
 * while the tip is on screen.
 */
#include "explanation_tips.h"

#include <commctrl.h>

namespace quendal {

namespace {

// Long enough for the concrete sums of the day boxes, which make a tip of
// two lines.
constexpr int tipWidth = 480;

}  // namespace

ExplanationTips::ExplanationTips(HWND window)
    : tooltip_(CreateWindowExW(
          WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, GetModuleHandleW(nullptr), nullptr))
{
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, tipWidth);
}

ExplanationTips::~ExplanationTips()
{
    if (IsWindow(tooltip_)) {
        DestroyWindow(tooltip_);
    }
}

void ExplanationTips::add(HWND control, Explain explain)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip watch the
    // control's mouse messages itself, so none need relaying.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    tools_.push_back({control, std::move(explain)});
}

void ExplanationTips::onNotify(NMHDR& header)
{
    if (header.code != TTN_GETDISPINFOW) {
        return;
    }
    auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
    for (const Tool& tool : tools_) {
        if (reinterpret_cast<UINT_PTR>(tool.control) == request.hdr.idFrom) {
            shown_ = tool.explain();
            request.lpszText = shown_.data();
            return;
        }
    }
}

}  // namespace quendal
