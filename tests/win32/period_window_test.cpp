// The 期限计算 window, driven in-process with the messages a user's keys
// and presses produce, read back as a screen reader would.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "accessible_read.h"
#include "calendar/official_calendar.h"
#include "period_window.h"
#include "wide_text.h"
#include "window_fixture.h"
#include "words/period_deadline.h"

namespace quendal::testing {

namespace {

using Id = PeriodControlId;

// Joins the lines with CRLF, the separator a multi-line edit reports, with none before the first;
// an empty list gives an empty string.
std::wstring joined(const std::vector<std::string>& lines)
{
    std::wstring text;
    for (const std::string& line : lines) {
        text += (text.empty() ? L"" : L"\r\n") + widen(line);
    }
    return text;
}

struct Day {
    WORD year;
    WORD month;
    WORD day;
};

std::string isoOf(const Day& day)
{
    // Time fields are zero, so only the day reaches the ISO text.
    return isoDay({day.year, day.month, day.day, 0, 0, 0});
}

}  // namespace

class PeriodWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Today's date is taken before the window exists, so the start-up check compares against
        // the date at the moment the window could first have read it.
        startedOn_ = today();
        window_ = std::make_unique<PeriodWindow>();
        window_->show();
        process();
    }
    void TearDown() override
    {
        // Destroys the window, then drains the queue so messages still posted to it cannot reach
        // the next test.
        window_.reset();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
    }

    HWND control(Id id) const { return window_->control(id); }
    void process(DWORD milliseconds = 0) { processFor(deliveryTo(*window_), milliseconds); }
    // Held modifiers default to none, so press(key) is a plain press.
    void press(UINT virtualKey, int held = none) { testing::press(deliveryTo(*window_), virtualKey, held); }
    // Characters as an input method delivers them (full-width digits too).
    void typeCharacters(const std::wstring& text)
    {
        for (const wchar_t character : text) {
            // Sent to whatever holds the focus, each character processed before the next so the
            // order is kept.
            PostMessageW(GetFocus(), WM_CHAR, character, 1);
            process();
        }
    }
    // A press and release of the left button at a point of the control,
    // in layout pixels from its top-left corner.
    void click(Id id, POINT point)
    {
        const HWND target = control(id);
        // The point is in layout pixels, scaled to device pixels at the window's current DPI and
        // packed as the control's client coordinates.
        const LPARAM at =
            MAKELPARAM(window_->scale().toDevice(point.x), window_->scale().toDevice(point.y));
        // Down and up are posted and processed separately, as a real press and release would
        // arrive.
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
        process();
        PostMessageW(target, WM_LBUTTONUP, 0, at);
        process();
    }
    void choose(Id button) { click(button, POINT{6, 11}); }  // on the round mark

    // A day picked in the picker's calendar: the picker takes it and tells
    // its parent. (Wine's picker takes typed digits unreliably.)
    void pickDate(const Day& day)
    {
        const HWND picker = control(Id::fromBox);
        SYSTEMTIME picked{};
        picked.wYear = day.year;
        picked.wMonth = day.month;
        picked.wDay = day.day;
        // Sets the picker's date. Its parent is then told with a DTN_DATETIMECHANGE built by hand,
        // so the window reacts as it would to a user's pick.
        ASSERT_TRUE(SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&picked)));
        NMDATETIMECHANGE change{};
        const auto id = static_cast<UINT_PTR>(GetDlgCtrlID(picker));
        // The header names the picker as sender with its control id, matching the WM_NOTIFY's
        // wParam below.
        change.nmhdr = {picker, id, static_cast<UINT>(DTN_DATETIMECHANGE)};
        change.dwFlags = GDT_VALID;
        change.st = picked;
        SendMessageW(GetParent(picker), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change));
        process();
    }
    // The count box's text replaced by what the user types.
    void enterCount(const std::wstring& count)
    {
        press('N', alt);  // selects the whole text
        // Delete empties the selected text; an empty count therefore leaves the box empty.
        press(VK_DELETE);
        typeCharacters(count);
    }

    std::wstring shownResult() const { return textOf(control(Id::resultBox)); }
    bool checked(Id id) const { return isChecked(control(id)); }

    SYSTEMTIME startedOn_{};  // read before the window is made
    std::unique_ptr<PeriodWindow> window_;
};

TEST_F(PeriodWindowTest, StartsOnTodayCountingCalendarDaysAfterWithNothingToShow)
{
    EXPECT_EQ(textOf(window_->handle()), wide("期限计算"));
    EXPECT_TRUE(showsToday(dateOf(control(Id::fromBox)), startedOn_));
    EXPECT_EQ(textOf(control(Id::countBox)), L"");
    for (const Id id : {Id::calendarDaysButton, Id::afterButton}) {
        EXPECT_TRUE(checked(id));
    }
    for (const Id id : {Id::workdaysButton, Id::monthsButton, Id::yearsButton, Id::beforeButton}) {
        EXPECT_FALSE(checked(id));
    }
    EXPECT_EQ(shownResult(), L"");
    EXPECT_FALSE(IsWindowEnabled(control(Id::copyButton)));
    EXPECT_EQ(textOf(control(Id::coverageLabel)), widen(coveredYearsText()));
    // The date picker holds the focus when the window opens.
    EXPECT_EQ(GetFocus(), control(Id::fromBox));

    RECT client;
    GetClientRect(window_->handle(), &client);
    // The client area is the layout's size scaled to the window's DPI.
    EXPECT_EQ(client.right, window_->scale().toDevice(periodClientWidth));
    EXPECT_EQ(client.bottom, window_->scale().toDevice(periodClientHeight));
}

struct FieldsCase {
    const char* name;
    Day from;
    const wchar_t* count;  // as typed
    Id unit;
    Id direction;
    std::vector<const char*> said;  // words the result must hold
};

// Each case sets every field, so running them one after another in one window leaves nothing over
// from the previous case.
const FieldsCase fieldsCases[] = {
    {"calendarDaysPastTheSpringFestival", {2026, 2, 10}, L"5", Id::calendarDaysButton, Id::afterButton,
     {"2026年2月15日", "春节", "延至其后的第一个工作日 2026年2月24日"}},
    {"monthOntoAMakeupSaturday", {2026, 1, 31}, L"1", Id::monthsButton, Id::afterButton,
     {"期限最后一日为 2026年2月28日", "调休上班日", "期限不顺延"}},
    {"workdaysAfter", {2026, 2, 10}, L"5", Id::workdaysButton, Id::afterButton, {"之后第 5 个工作日"}},
    {"yearsAfter", {2024, 2, 29}, L"1", Id::yearsButton, Id::afterButton, {"起 1 年", "2025年2月28日"}},
    {"calendarDaysBefore", {2026, 10, 12}, L"7", Id::calendarDaysButton, Id::beforeButton,
     {"之前 7 日", "最迟一日为 2026年10月5日"}},
    {"workdaysBefore", {2026, 10, 12}, L"7", Id::workdaysButton, Id::beforeButton, {"之前第 7 个工作日"}},
    {"monthsBefore", {2026, 3, 31}, L"1", Id::monthsButton, Id::beforeButton, {"最迟一日为 2026年2月28日"}},
    {"yearsBefore", {2026, 12, 13}, L"2", Id::yearsButton, Id::beforeButton, {"之前 2 年"}},
    {"workdaysIntoYearsNotCovered", {2099, 12, 30}, L"3", Id::workdaysButton, Id::afterButton,
     {"2100年1月4日", "未收录", "只扣除了周末"}},
    {"fullWidthDigitsWithSpaces", {2026, 2, 10}, L" ５ ", Id::calendarDaysButton, Id::afterButton,
     {"起 5 日"}},
};

// Each unit and direction through the window's own controls: the result
// box holds the core's lines for those fields, one line each, and 复制
// puts the core's sentence on the clipboard.
TEST_F(PeriodWindowTest, ShowsTheCoresResultForTheFieldsAsEntered)
{
    for (const FieldsCase& c : fieldsCases) {
        SCOPED_TRACE(c.name);
        pickDate(c.from);
        choose(c.unit);
        choose(c.direction);
        // The count is entered last, so the result shown is the one computed with all the other
        // fields already set.
        enterCount(c.count);
        ASSERT_TRUE(checked(c.unit));
        ASSERT_TRUE(checked(c.direction));

        // Maps the checked button to the core's unit; any button other than the first three counts
        // as years.
        const PeriodUnit unit = c.unit == Id::calendarDaysButton ? PeriodUnit::calendarDays
                                : c.unit == Id::workdaysButton   ? PeriodUnit::workdays
                                : c.unit == Id::monthsButton     ? PeriodUnit::months
                                                                 : PeriodUnit::years;
        const PeriodDirection direction =
            c.direction == Id::afterButton ? PeriodDirection::after : PeriodDirection::before;
        // The count goes to the core exactly as typed, spaces and full-width digits included. The
        // window's result must therefore match what the core makes of the raw text.
        const PeriodOutcome expected = periodOutcome(isoOf(c.from), narrow(c.count), unit, direction);
        ASSERT_TRUE(expected.period);
        const std::wstring shown = shownResult();
        // The result box holds every line the core produced, joined with CRLF.
        EXPECT_EQ(shown, joined(expected.lines));
        for (const char* words : c.said) {
            EXPECT_NE(shown.find(widen(words)), std::wstring::npos) << words;
        }

        ASSERT_TRUE(IsWindowEnabled(control(Id::copyButton)));
        // Primes the clipboard so a Copy click that did nothing would leave "before" and fail.
        putOnClipboard(L"before");
        click(Id::copyButton, POINT{40, 13});
        EXPECT_EQ(clipboardText(), widen(periodSentence(expected)));
    }
}

TEST_F(PeriodWindowTest, MakeupSaturdayIsNotMoved)
{
    pickDate({2026, 1, 31});
    choose(Id::monthsButton);
    enterCount(L"1");
    const std::wstring shown = shownResult();
    EXPECT_NE(shown.find(wide("2026年2月28日")), std::wstring::npos);
    // The end date stays on its own day with no postponement wording.
    EXPECT_EQ(shown.find(wide("延至")), std::wstring::npos);
}

struct BadInputCase {
    const char* name;
    Day from;
    const wchar_t* count;
    Id unit;
    Id direction;
    const char* line;
};

// 4294967297 is 2^32 + 1: a count cut to 32 bits would read as 1 and succeed. The expected error
// shows the whole figure is used.
const BadInputCase badInputCases[] = {
    {"fraction", {2026, 12, 13}, L"4.5", Id::calendarDaysButton, Id::afterButton, "天数须为整数，如 28。"},
    {"withUnit", {2026, 12, 13}, L"28天", Id::workdaysButton, Id::afterButton, "天数须为整数，如 28。"},
    {"zero", {2026, 12, 13}, L"0", Id::calendarDaysButton, Id::afterButton, "天数至少为 1。"},
    {"negative", {2026, 12, 13}, L"-3", Id::workdaysButton, Id::beforeButton, "天数至少为 1。"},
    {"monthsNotWhole", {2026, 12, 13}, L"1.5", Id::monthsButton, Id::afterButton, "月数须为整数，如 6。"},
    {"yearsBelowOne", {2026, 12, 13}, L"０", Id::yearsButton, Id::beforeButton, "年数至少为 1。"},
    {"pastTheCalendar", {9999, 12, 31}, L"1", Id::calendarDaysButton, Id::afterButton,
     "期限的最后一日在9999年12月31日之后，无法计算。"},
    {"beforeTheCalendar", {2026, 12, 13}, L"4294967297", Id::workdaysButton, Id::beforeButton,
     "所求之日在0100年1月1日之前，无法计算。"},
};

// Bad input shows the core's one line, and there is nothing to copy: the
// clipboard keeps what it held.
TEST_F(PeriodWindowTest, BadInputShowsTheCoresOneLine)
{
    for (const BadInputCase& c : badInputCases) {
        SCOPED_TRACE(c.name);
        pickDate(c.from);
        choose(c.unit);
        choose(c.direction);
        enterCount(c.count);
        // The result box holds the core's single line and nothing else.
        EXPECT_EQ(shownResult(), wide(c.line));
        EXPECT_FALSE(IsWindowEnabled(control(Id::copyButton)));
        // Copy is attempted by its mnemonic. The primed text must survive, since there is nothing
        // to copy.
        putOnClipboard(L"kept");
        press('C', alt);
        EXPECT_EQ(clipboardText(), L"kept");
    }
    // Clearing the count empties the result again.
    enterCount(L"");
    EXPECT_EQ(shownResult(), L"");
}

TEST_F(PeriodWindowTest, TabWalksTheTableOrderEnteringEachGroupAtItsCheckedButton)
{
    // A result enables 复制, which puts it into the tab order.
    enterCount(L"5");  // a result: 复制 takes part
    // Alt+N left the focus in the count box, so Shift+Tab goes back to the date picker.
    press(VK_TAB, shift);
    ASSERT_EQ(GetFocus(), control(Id::fromBox));
    // One stop per radio group, at its checked button, then the result box, 复制 and back to the
    // date picker.
    const std::vector<Id> cycle{Id::countBox,  Id::calendarDaysButton, Id::afterButton,
                                Id::resultBox, Id::copyButton,         Id::fromBox};
    for (const Id expected : cycle) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), control(expected)) << static_cast<int>(expected);
    }
    // Counts down without unsigned wraparound. With six entries the indices are 4, 3, 2, 1, 0,
    // walking from the date picker back to the count box.
    for (auto index = cycle.size() - 1; index-- > 0;) {
        press(VK_TAB, shift);
        EXPECT_EQ(GetFocus(), control(cycle[index])) << static_cast<int>(cycle[index]);
    }

    choose(Id::monthsButton);
    choose(Id::beforeButton);
    SetFocus(control(Id::countBox));
    press(VK_TAB);
    // Once other buttons are checked, Tab enters each group at the newly checked button instead of
    // the first.
    EXPECT_EQ(GetFocus(), control(Id::monthsButton));
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), control(Id::beforeButton));
}

// The arrow keys choose within a group and the result follows.
TEST_F(PeriodWindowTest, ArrowsChooseWithinARadioGroup)
{
    pickDate({2026, 2, 10});
    enterCount(L"5");
    // Alt+D puts the focus on the calendar-days button, the first of its group.
    press('D', alt);
    ASSERT_EQ(GetFocus(), control(Id::calendarDaysButton));
    press(VK_DOWN);
    EXPECT_EQ(GetFocus(), control(Id::workdaysButton));
    EXPECT_TRUE(checked(Id::workdaysButton));
    EXPECT_FALSE(checked(Id::calendarDaysButton));
    // Moving within the group both checks the button and recomputes the result, here with the
    // default direction.
    EXPECT_EQ(shownResult(), joined(periodOutcome("2026-02-10", "5", PeriodUnit::workdays).lines));
    press(VK_DOWN);
    // Two more steps pass months and reach years, the last of the group.
    press(VK_DOWN);
    EXPECT_TRUE(checked(Id::yearsButton));
    press(VK_DOWN);  // round to the first of its group
    EXPECT_EQ(GetFocus(), control(Id::calendarDaysButton));
    EXPECT_TRUE(checked(Id::calendarDaysButton));
    // Wrapping within the unit group leaves the direction group untouched.
    EXPECT_TRUE(checked(Id::afterButton));
}

struct MnemonicCase {
    const char* name;
    UINT key;
    Id focused;
    // Alt with N, R or F only moves the focus, so calendar days stays checked; the others check
    // the button they reach.
    Id checkedAfter;  // the focused button, or the unit that stays checked
};

const MnemonicCase mnemonicCases[] = {
    {"count", 'N', Id::countBox, Id::calendarDaysButton},
    {"workdays", 'W', Id::workdaysButton, Id::workdaysButton},
    {"months", 'M', Id::monthsButton, Id::monthsButton},
    {"years", 'Y', Id::yearsButton, Id::yearsButton},
    {"before", 'B', Id::beforeButton, Id::beforeButton},
    {"result", 'R', Id::resultBox, Id::calendarDaysButton},
    {"date", 'F', Id::fromBox, Id::calendarDaysButton},
};

TEST_F(PeriodWindowTest, AltAndAMnemonicReachesItsControl)
{
    for (const MnemonicCase& c : mnemonicCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same fields and from focus in the count box.
        choose(Id::calendarDaysButton);
        choose(Id::afterButton);
        SetFocus(control(Id::countBox));
        press(c.key, alt);
        EXPECT_EQ(GetFocus(), control(c.focused));
        EXPECT_TRUE(checked(c.checkedAfter));
    }
}

TEST_F(PeriodWindowTest, EscapeClosesTheWindowFromEveryField)
{
    for (const Id id : {Id::fromBox, Id::countBox, Id::calendarDaysButton, Id::resultBox}) {
        SCOPED_TRACE(static_cast<int>(id));
        // A fresh window per field, since Escape destroys it.
        window_ = std::make_unique<PeriodWindow>();
        window_->show();
        process();
        enterCount(L"5");
        SetFocus(control(id));
        press(VK_ESCAPE);
        // The object stays alive; only its window is gone.
        EXPECT_FALSE(window_->exists());
    }
}

// The words copied are selectable in the result box as well.
TEST_F(PeriodWindowTest, ResultBoxIsReadOnlyAndSelectable)
{
    enterCount(L"5");
    press('R', alt);
    const std::wstring before = shownResult();
    // The result box takes the focus but refuses typed characters.
    typeCharacters(L"9");
    EXPECT_EQ(shownResult(), before);
    press('A', ctrl);
    const auto [start, end] = selectionOf(control(Id::resultBox));
    EXPECT_EQ(start, 0u);
    // The selection's end counts each CRLF as two characters, matching the length of the joined
    // text.
    EXPECT_EQ(end, before.size());
}

namespace {

// The caption as a screen reader says it: the mnemonic's "&" left out.
std::wstring spoken(const char* caption)
{
    std::wstring text = widen(caption);
    // Only the first '&' is removed.
    text.erase(text.find(L'&'), 1);
    return text;
}

// Filled by the event hook callback, which receives no context of the test.
std::vector<HWND> valueChanges;

void CALLBACK collectValueChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    // Keeps only events about a control's client object itself, not its children.
    if (object == OBJID_CLIENT && child == CHILDID_SELF) {
        valueChanges.push_back(window);
    }
}

}  // namespace

class PeriodAccessibilityTest : public PeriodWindowTest {
protected:
    void SetUp() override
    {
        // COM is started before the window is made and ended after it is gone, so each
        // accessibility read runs inside it.
        CoInitialize(nullptr);
        PeriodWindowTest::SetUp();
    }
    void TearDown() override
    {
        PeriodWindowTest::TearDown();
        CoUninitialize();
    }
};

// Every control in the table's order, each caption directly before what it
// names; what the system's proxies name and call each control. Wine calls
// labels, group boxes and buttons "client" where Windows says static text,
// grouping, radio button and push button, and names the picker by its date.
TEST_F(PeriodAccessibilityTest, EveryControlIsNamedAndOfItsRole)
{
    HWND expectedBefore = nullptr;
    const char* caption = nullptr;
    for (const PeriodLayoutControl& row : periodWindowLayout()) {
        SCOPED_TRACE(static_cast<int>(row.id));
        const HWND handle = control(row.id);
        // The previous sibling must be the previous row's control, so the window order, which sets
        // the reading and tab order, follows the table. The first row has none before it.
        EXPECT_EQ(GetWindow(handle, GW_HWNDPREV), expectedBefore);
        expectedBefore = handle;
        const AccessibleRead read = readAccessible(handle);
        ASSERT_EQ(read.found, S_OK);
        switch (row.kind) {
        case PeriodControlKind::label:
            EXPECT_TRUE(read.role == ROLE_SYSTEM_STATICTEXT || read.role == ROLE_SYSTEM_CLIENT) << read.role;
            // The label's text names the control that comes next; continue skips the reset at the
            // bottom of the loop.
            caption = row.text;
            continue;
        case PeriodControlKind::dateBox:
            break;  // named by its date under Wine
        case PeriodControlKind::entryBox:
        case PeriodControlKind::resultBox:
            EXPECT_EQ(read.role, ROLE_SYSTEM_TEXT);
            // Entry and result boxes have no caption of their own, so their name comes from the
            // label just before them.
            EXPECT_EQ(read.name, spoken(caption));
            break;
        case PeriodControlKind::groupBox:
            EXPECT_TRUE(read.role == ROLE_SYSTEM_GROUPING || read.role == ROLE_SYSTEM_CLIENT) << read.role;
            EXPECT_EQ(read.name, widen(row.text));
            break;
        case PeriodControlKind::radioButton:
            // Wine's proxy knows no buttons: "client".
            EXPECT_TRUE(read.role == ROLE_SYSTEM_RADIOBUTTON || read.role == ROLE_SYSTEM_CLIENT) << read.role;
            EXPECT_EQ(read.name, spoken(row.text));
            break;
        case PeriodControlKind::button:
            EXPECT_TRUE(read.role == ROLE_SYSTEM_PUSHBUTTON || read.role == ROLE_SYSTEM_CLIENT) << read.role;
            EXPECT_EQ(read.name, spoken(row.text));
            break;
        }
        // The name the table gives it comes first in what is read.
        EXPECT_EQ(read.name.rfind(widen(row.accessibleName), 0) == 0 || row.kind == PeriodControlKind::dateBox,
                  true)
            << narrow(read.name);
        // Cleared after each named control, so a caption can name only the control directly after
        // it.
        caption = nullptr;
    }
    EXPECT_EQ(readAccessible(control(Id::coverageLabel)).name, widen(coveredYearsText()));
}

// A new result is announced where the focus is, once, and only when the
// result changes.
TEST_F(PeriodAccessibilityTest, ResultChangeIsAnnounced)
{
    // Out-of-context events for this process are delivered through this thread's message loop,
    // which is why each step below processes for 50 ms before counting.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                               &collectValueChange, GetCurrentProcessId(), 0,
                                               WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    valueChanges.clear();
    enterCount(L"5");
    process(50);
    const auto announced = [&] {
        // Counts only announcements made on the result box.
        return std::count(valueChanges.begin(), valueChanges.end(), control(Id::resultBox));
    };
    EXPECT_EQ(announced(), 1);
    // A space added to the count leaves the same figure, so no new announcement may follow.
    typeCharacters(L" ");  // the same count: the same result
    process(50);
    EXPECT_EQ(announced(), 1);
    // A new unit changes the result, and with it the number of announcements.
    choose(Id::workdaysButton);
    process(50);
    EXPECT_EQ(announced(), 2);
    UnhookWinEvent(hook);
}

// At the DPI the test runs at (96, and 144 in the high-DPI run) and after
// moves between monitors: every control at its layout place scaled, in the
// window's font, and every caption's text within its control.
TEST_F(PeriodWindowTest, NothingIsCutOffAtAnyDpi)
{
    enterCount(L"5");
    const int start = window_->scale().dpi();
    // Visits 144 and 120 and then returns to the starting DPI, so a move back is checked too.
    for (const int dpi : {start, 144, 120, start}) {
        SCOPED_TRACE(dpi);
        // The first pass is already at the starting DPI, so no message is sent.
        if (dpi != window_->scale().dpi()) {
            RECT frame;
            GetWindowRect(window_->handle(), &frame);
            // The window's current frame is passed as the suggested rectangle. The window must
            // rescale its layout and fonts itself.
            SendMessageW(window_->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
            process();
        }
        // Expected sizes are scaled independently of the window's own scale.
        const DpiScale scale(dpi);
        RECT client;
        GetClientRect(window_->handle(), &client);
        EXPECT_EQ(client.right, scale.toDevice(periodClientWidth));
        EXPECT_EQ(client.bottom, scale.toDevice(periodClientHeight));
        for (const PeriodLayoutControl& row : periodWindowLayout()) {
            SCOPED_TRACE(static_cast<int>(row.id));
            const HWND handle = control(row.id);
            RECT place;
            GetWindowRect(handle, &place);
            // Screen coordinates are mapped into the window's client area to compare with the
            // layout.
            MapWindowPoints(nullptr, window_->handle(), reinterpret_cast<POINT*>(&place), 2);
            EXPECT_EQ(place.left, scale.toDevice(row.left));
            EXPECT_EQ(place.top, scale.toDevice(row.top));
            EXPECT_EQ(place.right - place.left, scale.toDevice(row.width));
            EXPECT_EQ(place.bottom - place.top, scale.toDevice(row.height));
            EXPECT_LE(place.right, client.right);
            EXPECT_LE(place.bottom, client.bottom);

            const std::wstring text = textOf(handle);
            // Boxes hold entered or computed text rather than a caption, so only captions are
            // measured.
            if (row.kind == PeriodControlKind::dateBox || row.kind == PeriodControlKind::entryBox ||
                row.kind == PeriodControlKind::resultBox || text.empty()) {
                continue;
            }
            // The room the text has: a radio button's mark and a push
            // button's edges take their share.
            int room = place.right - place.left;
            if (row.kind == PeriodControlKind::radioButton) {
                room -= GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
            } else if (row.kind == PeriodControlKind::button || row.kind == PeriodControlKind::groupBox) {
                room -= 4 * GetSystemMetrics(SM_CXEDGE);
            }
            HDC dc = GetDC(handle);
            // Measures in the control's own font, restoring the DC's previous object before
            // release.
            const HGDIOBJ previous =
                SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)));
            RECT needed{0, 0, room, 0};
            // With the width fixed at room, DT_CALCRECT wraps the text and reports the height it
            // needs. A word too long for the room still pushes right past it.
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK);
            SelectObject(dc, previous);
            ReleaseDC(handle, dc);
            EXPECT_LE(needed.right, room) << narrow(text);
            EXPECT_LE(needed.bottom, place.bottom - place.top) << narrow(text) << " needs " << needed.bottom
                                                                << " device pixels of height";
        }
        // The count box and the radio buttons must use the same font height at every DPI.
        EXPECT_EQ(fontOf(control(Id::countBox)).lfHeight, fontOf(control(Id::afterButton)).lfHeight);
    }
}

TEST(PeriodWindowArgument, OnlyTheArgumentAloneOpensThePeriodWindow)
{
    struct Case {
        const wchar_t* commandLine;
        bool opens;
    };
    // The flag must be the only argument, in exact case, with one pair of quotes allowed around
    // it. A space inside the quotes or an unclosed quote rejects it, and an empty line opens
    // nothing.
    const Case cases[] = {
        {L"quendal.exe --period", true},
        {L"\"C:\\Program Files\\Quendal\\quendal.exe\" --period", true},
        {L"quendal.exe \"--period\"", true},
        {L"quendal.exe", false},
        {L"quendal.exe --period extra", false},
        {L"quendal.exe --Period", false},
        {L"quendal.exe --periods", false},
        {L"quendal.exe -period", false},
        {L"quendal.exe \"--period \"", false},
        {L"\"quendal.exe --period", false},  // an unclosed quote: all of it is the program's name
        {L"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(asksForPeriodWindow(c.commandLine), c.opens) << narrow(c.commandLine);
    }
}

}  // namespace quendal::testing
