#include "date_box.h"

#include <commctrl.h>

#include <cwchar>
#include <string>
#include <string_view>

#include "form/date_style.h"

namespace quendal {

namespace {

// Posted to the box itself: the change request waits in the event queue.
constexpr UINT changeRequestMessage = WM_APP + 1;

bool sameDay(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

void applyStoredRule(LOGFONTW& description)
{
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = PROOF_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
}

// Windows' wide characters are UTF-16 code units.
std::wstring fromUtf16(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

}  // namespace

LOGFONTW storedFontDescription(LONG height, LONG weight, const wchar_t* faceName)
{
    LOGFONTW description{};
    description.lfHeight = height;
    description.lfWeight = weight;
    std::wcsncpy(description.lfFaceName, faceName, LF_FACESIZE - 1);
    applyStoredRule(description);
    return description;
}

DateBox::DateBox(HWND handle, DateChangeGate& gate, const std::optional<LOGFONTW>& ownFont,
                 const LOGFONTW& defaultFont)
    : Control(handle), gate_(gate), ownFont_(ownFont), defaultFont_(defaultFont)
{
    if (ownFont_) {
        applyFont(*ownFont_);
    }
    fitDateStyle();
    setValue(0.0);  // today, now
}

int DateBox::textRoom() const
{
    // The drop-down button is as wide as a scroll bar; the text keeps an
    // edge's width from either side.
    RECT client;
    GetClientRect(handle(), &client);
    return client.right - GetSystemMetrics(SM_CXVSCROLL) - 2 * GetSystemMetrics(SM_CXEDGE);
}

void DateBox::fitDateStyle()
{
    LOGFONTW bold = ownFont_.value_or(defaultFont_);
    bold.lfWeight = FW_BOLD;
    applyStoredRule(bold);
    const Font font(CreateFontIndirectW(&bold));
    HDC dc = GetDC(handle());
    const HGDIOBJ previous = SelectObject(dc, font.get());

    wchar_t localeShort[80]{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, localeShort, 80);
    const std::wstring shortPattern =
        fromUtf16(withFourDigitYear(std::u16string(localeShort, localeShort + std::wcslen(localeShort))));

    const DateStyle style = fittingDateStyle(textRoom(), [&](DateStyle candidate, const DateParts& day) {
        SYSTEMTIME date{};
        date.wYear = day.year;
        date.wMonth = day.month;
        date.wDay = day.day;
        wchar_t text[128]{};
        const int written =
            candidate == DateStyle::localeLong
                ? GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &date, nullptr, text, 128)
                : GetDateFormatW(LOCALE_USER_DEFAULT, 0, &date, shortPattern.c_str(), text, 128);
        SIZE size{};
        GetTextExtentPoint32W(dc, text, written > 0 ? written - 1 : 0, &size);
        return static_cast<int>(size.cx);
    });
    SelectObject(dc, previous);
    ReleaseDC(handle(), dc);

    // The long date is the box's own style: no format is set for it.
    if (style != DateStyle::localeLong) {
        const std::wstring pattern =
            style == DateStyle::localeShortWholeYear ? shortPattern : fromUtf16(yearMonthDayPattern);
        SendMessageW(handle(), DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(pattern.c_str()));
    }
}

std::optional<DateValue> DateBox::pickedDayAt(std::uint16_t hour, std::uint16_t minute,
                                              std::uint16_t second) const
{
    SYSTEMTIME picked{};
    if (SendMessageW(handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&picked)) != GDT_VALID) {
        return std::nullopt;
    }
    return dateFromParts({picked.wYear, picked.wMonth, picked.wDay, hour, minute, second});
}

DateValue DateBox::value() const
{
    return pickedDayAt(hour_, minute_, second_).value_or(0.0);
}

DateValue DateBox::shownDay() const
{
    return pickedDayAt(0, 0, 0).value_or(minDateValue - 1.0);
}

void DateBox::setValue(DateValue value)
{
    const auto parts = partsFromDate(value == 0.0 ? currentDateTime() : value);
    if (!parts) {
        return;  // not on the calendar: keep the old date
    }
    SYSTEMTIME written{};
    written.wYear = parts->year;
    written.wMonth = parts->month;
    written.wDay = parts->day;
    written.wHour = parts->hour;
    written.wMinute = parts->minute;
    written.wSecond = parts->second;
    writing_ = true;
    const bool taken =
        SendMessageW(handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&written)) != 0;
    writing_ = false;
    if (!taken) {
        return;  // before the picker's first day: keep the old date
    }
    shown_ = written;
    hour_ = parts->hour;
    minute_ = parts->minute;
    second_ = parts->second;
}

void DateBox::setBold(bool bold)
{
    LOGFONTW description = ownFont_.value_or(defaultFont_);
    description.lfWeight = bold ? FW_BOLD : 0;
    applyStoredRule(description);
    ownFont_ = description;
    applyFont(description);
}

void DateBox::setFonts(const std::optional<LOGFONTW>& ownFont, const LOGFONTW& defaultFont)
{
    const bool bold = ownFont_ && ownFont_->lfWeight == FW_BOLD;
    ownFont_ = ownFont;
    defaultFont_ = defaultFont;
    setBold(bold);
}

void DateBox::applyFont(const LOGFONTW& description)
{
    Font next(CreateFontIndirectW(&description));
    SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(next.get()), IsWindowVisible(handle()));
    font_ = std::move(next);  // the old font is deleted only once replaced
}

HWND DateBox::openCalendar() const
{
    // Windows has a calendar only while it is dropped down; Wine keeps a
    // hidden one for the whole life of the picker.
    const auto calendar = reinterpret_cast<HWND>(SendMessageW(handle(), DTM_GETMONTHCAL, 0, 0));
    return calendar && IsWindowVisible(calendar) ? calendar : nullptr;
}

void DateBox::closeCalendar()
{
    SendMessageW(handle(), DTM_CLOSEMONTHCAL, 0, 0);
    // Wine's picker does not know the message: put its calendar away as it
    // does itself when the calendar loses the focus.
    if (const HWND calendar = openCalendar()) {
        ShowWindow(calendar, SW_HIDE);
        SetFocus(handle());
    }
}

void DateBox::onNotify(const NMHDR& header)
{
    if (header.code != DTN_DATETIMECHANGE || writing_) {
        return;
    }
    const auto& change = reinterpret_cast<const NMDATETIMECHANGE&>(header);
    if (change.dwFlags != GDT_VALID || sameDay(change.st, shown_)) {
        return;
    }
    shown_ = change.st;
    PostMessageW(handle(), changeRequestMessage, 0, 0);
}

LRESULT DateBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == changeRequestMessage) {
        gate_.request([this] {
            if (onDateChanged) {
                onDateChanged();
            }
        });
        return 0;
    }
    return passOn(message, wParam, lParam);
}

}  // namespace quendal
