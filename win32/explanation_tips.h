#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace quendal {

// The native tooltip control of the window, explaining the count: each
// date with its weekday, the duration and interval formulas (with the
// concrete sum when the figures agree with the dates), one sentence per
// rule. A tip's text is asked for when it is about to show, so it always
// matches the controls as they are; the calculator sees nothing of it.
class ExplanationTips {
public:
    using Explain = std::function<std::wstring()>;

    explicit ExplanationTips(HWND window);
    ~ExplanationTips();
    ExplanationTips(const ExplanationTips&) = delete;
    ExplanationTips& operator=(const ExplanationTips&) = delete;

    void add(HWND control, Explain explain);
    HWND handle() const { return tooltip_; }

    // TTN_GETDISPINFOW from the tooltip control.
    void onNotify(NMHDR& header);

private:
    struct Tool {
        HWND control;
        Explain explain;
    };

    HWND tooltip_;
    std::vector<Tool> tools_;
    std::wstring shown_;  // the text handed out last, alive while it shows
};

}  // namespace quendal
