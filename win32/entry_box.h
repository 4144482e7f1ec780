#pragma once

#include <cstdint>
#include <functional>

#include "form/calculator_form.h"
#include "control.h"
#include "gdi_object.h"

namespace quendal {

// A single-line EDIT as the calculator relies on it:
// - every program write of the text raises onTextChanged exactly once,
//   inside the write, and leaves the caret at the start;
// - every user edit raises it once (from the control's EN_CHANGE);
// - onKeyDown runs before the control sees a key, Alt combinations included;
// - read-only mode is the control's own (caret, selection and copy stay);
// - integer mode refuses typed characters other than digits and "-",
//   leaves pastes alone and cleans the text when the focus leaves;
// - the text sits in a band as high as a line of its font, centred
//   vertically; above and below is background, where a press does nothing.
class EntryBox final : public Control {
public:
    EntryBox(HWND handle, COLORREF textColour);

    Text text() const;
    void writeText(const Text& text);
    InputMode inputMode() const { return mode_; }
    void setInputMode(InputMode mode);
    void setBackgroundColour(Colour colour);
    void setSelectionStart(std::int32_t start);
    void setSelectionLength(std::int32_t length);

    std::function<void()> onTextChanged;
    std::function<void(std::int32_t keyCode, std::int32_t shiftState)> onKeyDown;

    void onCommand(WORD code) override;
    HBRUSH onControlColour(HDC dc) override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void raiseTextChanged();
    void normaliseInteger();
    bool refusesTyped(WPARAM character) const;
    int lineHeight() const;
    void centreTextBand(RECT& client) const;
    void recalculateFrame();
    void paintFrame();
    void repaintWhole();
    COLORREF backgroundColour() const;
    HBRUSH backgroundBrush(HDC dc) const;

    COLORREF textColour_;
    InputMode mode_ = InputMode::readOnly;
    Colour background_ = systemDefaultColour;
    Brush ownBrush_;
    bool writing_ = false;
};

}  // namespace quendal
