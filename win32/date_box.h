#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "control.h"
#include "form/date_change_gate.h"
#include "calendar/date_value.h"
#include "gdi_object.h"

namespace quendal {

// A date picker holding a date and a time of day in whole seconds. It shows
// and edits the date only; the time of day is kept through user edits.
// Program writes never report; a user change of the date is queued and
// passes the shared 100 ms gate before onDateChanged runs. A notification
// that leaves the date as it was (Enter, a calendar closed on the same day)
// reports nothing.
class DateBox final : public Control {
public:
    // ownFont: the box's stored font description, or none for the default
    // GUI font (defaultFont).
    DateBox(HWND handle, DateChangeGate& gate, const std::optional<LOGFONTW>& ownFont,
            const LOGFONTW& defaultFont);

    DateValue value() const;
    // The calendar day shown, at midnight; below minDateValue if none.
    DateValue shownDay() const;
    void setValue(DateValue value);
    void setBold(bool bold);
    // The fonts at another DPI; bold stays bold.
    void setFonts(const std::optional<LOGFONTW>& ownFont, const LOGFONTW& defaultFont);
    // Its drop-down calendar while open, else null.
    HWND openCalendar() const;
    bool calendarOpen() const { return openCalendar() != nullptr; }
    void closeCalendar();

    std::function<void()> onDateChanged;

    void onNotify(const NMHDR& header) override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void applyFont(const LOGFONTW& description);
    // Shows the date in the first style whose widest text fits the box in
    // bold; decided once, with the box's size and font.
    void fitDateStyle();
    int textRoom() const;
    // The picked day at a time of day; none if the picker holds no date.
    std::optional<DateValue> pickedDayAt(std::uint16_t hour, std::uint16_t minute,
                                         std::uint16_t second) const;

    DateChangeGate& gate_;
    std::optional<LOGFONTW> ownFont_;
    LOGFONTW defaultFont_;
    Font font_;
    SYSTEMTIME shown_{};  // the date last written or reported, to tell real changes
    WORD hour_ = 0;
    WORD minute_ = 0;
    WORD second_ = 0;
    bool writing_ = false;
};

// A font from a stored description: the platform's character set, default
// precisions and pitch, proof quality.
LOGFONTW storedFontDescription(LONG height, LONG weight, const wchar_t* faceName);

}  // namespace quendal
