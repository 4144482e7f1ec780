#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calendar/calendar_day.h"
#include "words/explanations.h"
#include "form/recalculation.h"
#include "row_name.h"
#include "window_fixture.h"
#include "windows_controls.h"

namespace quendal::testing {

namespace {

bool sameDay(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

}  // namespace

// The started window with the date boxes' reports counted on their way to
// the calculator.
class DateBoxTest : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        CalculatorForm& form = window().form();
        window().startDateBox().onDateChanged = [this, &form] {
            ++startReports;
            onStartDateChanged(form);
        };
        window().endDateBox().onDateChanged = [this, &form] {
            ++endReports;
            onEndDateChanged(form);
        };
    }

    // A user edit: a click on the year, then Up.
    void stepUp(HWND box)
    {
        clickAt(window(), box, POINT{16, 16});
        press(VK_UP);
    }

    std::wstring expectedInterval() const
    {
        return std::to_wstring(daysFrom(dateOf(startDate()), dateOf(endDate())));
    }

    int startReports = 0;
    int endReports = 0;
};

TEST_F(DateBoxTest, ProgramWriteReportsNothingNowOrLater)
{
    window().form().setStartDate(at(2026, 12, 11));
    window().form().setEndDate(at(2027, 3, 1));
    clock.ticks += 500;
    process(250);
    EXPECT_EQ(startReports + endReports, 0);
    EXPECT_EQ(textOf(interval()), L"29");
    EXPECT_EQ(dateOf(startDate()).wYear, 2026);
}

using DateBoxUnderWindowsTest = UnderWindows<DateBoxTest>;

// Windows' picker reports the program's own writes as changes: neither a
// write nor the end date that a user change of the start date computes is
// taken for a user change.
TEST_F(DateBoxUnderWindowsTest, ProgramWritesAreNoUserChanges)
{
    window().form().setStartDate(at(2026, 12, 11));
    window().form().setEndDate(at(2027, 3, 1));
    clock.ticks += 500;
    process(150);
    EXPECT_EQ(startReports + endReports, 0);
    EXPECT_EQ(textOf(interval()), L"29");

    chooseRule(2);
    type("10");
    clock.ticks += 500;
    stepUp(startDate());
    clock.ticks += 500;
    process(150);
    EXPECT_EQ(startReports, 1);
    EXPECT_EQ(endReports, 0);
    EXPECT_EQ(dateOf(startDate()).wYear, 2027);
    EXPECT_EQ(daysFrom(dateOf(startDate()), dateOf(endDate())), 9);
}

TEST_F(DateBoxTest, UserChangeRecalculatesOnceThroughTheQueue)
{
    const SYSTEMTIME before = dateOf(endDate());
    stepUp(endDate());
    EXPECT_FALSE(sameDay(before, dateOf(endDate())));
    EXPECT_EQ(endReports, 1);
    process(250);
    EXPECT_EQ(endReports, 1);
    EXPECT_EQ(textOf(interval()), expectedInterval());
    EXPECT_NE(textOf(interval()), L"29");
}

TEST_F(DateBoxTest, UserEditKeepsTheTimeOfDay)
{
    window().form().setStartDate(at(2026, 12, 11, 15, 4, 7));
    stepUp(startDate());
    const auto parts = partsFromDate(window().form().startDate());
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->hour, 15);
    EXPECT_EQ(parts->minute, 4);
    EXPECT_EQ(parts->second, 7);
}

// The gate is shared by both boxes: a change 100 ms or less after the end
// of the previous one is held back and reported once the gate has passed,
// so the day boxes end up matching the dates shown.
TEST_F(DateBoxTest, GateHoldsASoonChangeAndReportsItOnceItPasses)
{
    stepUp(startDate());
    ASSERT_EQ(startReports, 1);
    clock.ticks += 100;  // exactly 100 ms later: still closed
    stepUp(endDate());
    process(300);
    EXPECT_EQ(endReports, 0);
    EXPECT_NE(textOf(interval()), expectedInterval());
    clock.ticks += 101;
    process(300);
    EXPECT_EQ(endReports, 1);
    EXPECT_EQ(startReports, 1);
    EXPECT_EQ(textOf(interval()), expectedInterval());
}

TEST_F(DateBoxTest, HeldKeyReportsTheFirstAndTheLastChange)
{
    clickAt(window(), endDate(), POINT{16, 16});
    for (int repeat = 0; repeat < 5; ++repeat) {
        press(VK_UP);
        clock.ticks += 30;
    }
    EXPECT_EQ(endReports, 1);
    clock.ticks += 200;
    process(300);
    EXPECT_EQ(endReports, 2);
    EXPECT_EQ(textOf(interval()), expectedInterval());
}

// Choosing rule 3 right after a held change works on the dates as the user
// left them, the same as after a pause.
TEST_F(DateBoxTest, HeldChangeIsReportedBeforeTheNextUserAction)
{
    const auto finalState = [this](bool pause) {
        stepUp(endDate());
        clock.ticks += 50;
        stepUp(endDate());  // held back
        if (pause) {
            clock.ticks += 200;
            process(300);
        }
        chooseRule(3);
        clock.ticks += 500;
        process(300);
        return std::vector<std::wstring>{textOf(duration()), textOf(interval()),
                                         std::to_wstring(daysFrom(dateOf(startDate()), dateOf(endDate()))),
                                         std::to_wstring(fontWeightOf(startDate())),
                                         std::to_wstring(fontWeightOf(endDate()))};
    };
    const std::vector<std::wstring> quick = finalState(false);
    TearDown();
    SetUp();
    const std::vector<std::wstring> paused = finalState(true);
    EXPECT_EQ(quick, paused);
    EXPECT_EQ(paused[0], L"");                       // rule 3 emptied the day boxes
    EXPECT_NE(paused[3], std::to_wstring(FW_BOLD));  // and computed no start date
}

struct EnterKey {
    const char* name;
    bool endBox;
    int rule;
    int held;
    bool extended;
};

class EnterInADateBoxTest : public DateBoxTest, public ::testing::WithParamInterface<EnterKey> {};

// Enter changes no date, so it raises nothing and changes nothing.
TEST_P(EnterInADateBoxTest, EnterChangesNothing)
{
    if (GetParam().rule == 3) {
        chooseRule(3);
    }
    const HWND box = GetParam().endBox ? endDate() : startDate();
    const SYSTEMTIME start = dateOf(startDate());
    const SYSTEMTIME end = dateOf(endDate());
    const std::wstring durationBefore = textOf(duration());
    SetFocus(box);
    press(VK_RETURN, GetParam().held, GetParam().extended);
    clock.ticks += 500;
    process(150);
    EXPECT_EQ(startReports + endReports, 0);
    EXPECT_TRUE(sameDay(start, dateOf(startDate())));
    EXPECT_TRUE(sameDay(end, dateOf(endDate())));
    EXPECT_EQ(textOf(duration()), durationBefore);
    EXPECT_NE(fontWeightOf(startDate()), FW_BOLD);
    EXPECT_NE(fontWeightOf(endDate()), FW_BOLD);
}

INSTANTIATE_TEST_SUITE_P(DateBox, EnterInADateBoxTest,
                         ::testing::Values(EnterKey{"startRule1Enter", false, 1, none, false},
                                           EnterKey{"startRule1KeypadEnter", false, 1, none, true},
                                           EnterKey{"startRule1CtrlEnter", false, 1, ctrl, false},
                                           EnterKey{"endRule1Enter", true, 1, none, false},
                                           EnterKey{"endRule3Enter", true, 3, none, false},
                                           EnterKey{"endRule3KeypadEnter", true, 3, none, true},
                                           EnterKey{"endRule3CtrlEnter", true, 3, ctrl, false},
                                           EnterKey{"startRule3Enter", false, 3, none, false}),
                         RowName());

// Some pickers notify without a change (a calendar closed on the shown
// day): such a notification is no user change.
TEST_F(DateBoxTest, NotificationOfTheShownDateReportsNothing)
{
    NMDATETIMECHANGE change{};
    change.nmhdr = {endDate(), static_cast<UINT_PTR>(ControlId::endDateBox),
                    static_cast<UINT>(DTN_DATETIMECHANGE)};
    change.dwFlags = GDT_VALID;
    change.st = dateOf(endDate());
    SendMessageW(window().handle(), WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
    clock.ticks += 500;
    process(150);
    EXPECT_EQ(endReports, 0);
}

// Both boxes show a whole date under the user's locale: the long date where
// its widest form fits in bold, else the short date with the whole year, the
// same style for every date. The Windows test run's prefix is Chinese with
// Windows' default long date; date_locale_test.sh runs this again under
// Chinese with the weekday in the long date, English and German, naming the
// locale in QUENDAL_TEST_LOCALE.
TEST_F(DateBoxTest, ShowsAWholeDateUnderTheUsersLocale)
{
    // Windows' default Chinese long date fits the box in Windows' fonts, but
    // not in the wider ones Wine finds on some machines: either form is whole.
    using LocaleAndLongDate = std::pair<std::wstring, std::wstring>;
    const std::map<LocaleAndLongDate, std::set<std::wstring>> twelfthOfDecember = {
        {{L"zh-CN", wide("yyyy'年'M'月'd'日'")}, {wide("2026年12月12日"), L"2026/12/12"}},
        {{L"zh-CN", wide("yyyy'年'M'月'd'日'dddd")}, {L"2026/12/12"}},
        {{L"en-US", L"dddd, MMMM d, yyyy"}, {L"12/12/2026"}},
        {{L"de-DE", L"dddd, d. MMMM yyyy"}, {L"12.12.2026"}}};
    wchar_t locale[LOCALE_NAME_MAX_LENGTH]{};
    GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH);
    if (const char* asked = std::getenv("QUENDAL_TEST_LOCALE")) {
        ASSERT_EQ(std::wstring(locale), wide(asked));
    }
    wchar_t longDate[80]{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLONGDATE, longDate, 80);
    const auto expected = twelfthOfDecember.find({locale, longDate});
    ASSERT_NE(expected, twelfthOfDecember.end())
        << "no expectation for " << ::testing::PrintToString(std::wstring(locale)) << " with long date "
        << ::testing::PrintToString(std::wstring(longDate));

    CalculatorForm& form = window().form();
    form.setStartDateBold(true);
    form.setEndDateBold(true);
    for (const HWND box : {startDate(), endDate()}) {
        const bool isStart = box == startDate();
        const auto write = [&](int year, int month, int day) {
            isStart ? form.setStartDate(at(year, month, day)) : form.setEndDate(at(year, month, day));
        };
        write(2026, 12, 12);
        EXPECT_EQ(expected->second.count(textOf(box)), 1u) << ::testing::PrintToString(textOf(box));
        // Every weekday in every month: nothing reaches the drop-down button.
        RECT client;
        GetClientRect(box, &client);
        const LONG buttonLeft = client.right - GetSystemMetrics(SM_CXVSCROLL);
        HDC dc = GetDC(box);
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(box, WM_GETFONT, 0, 0)));
        for (int month = 1; month <= 12; ++month) {
            for (int day = 22; day <= 28; ++day) {
                write(2026, month, day);
                const std::wstring shown = textOf(box);
                SIZE size{};
                GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
                EXPECT_LT(size.cx, buttonLeft) << month << '-' << day;
            }
        }
        SelectObject(dc, previous);
        ReleaseDC(box, dc);
    }
}

TEST_F(DateBoxTest, WritesTakeTheNearestSecondAndRefuseDatesOffTheCalendar)
{
    DateBox& box = window().startDateBox();
    box.setValue(45000.7);
    EXPECT_EQ(dateOf(startDate()).wDay, 15);
    EXPECT_EQ(box.value(), 45000.7);
    box.setValue(at(2026, 1, 1, 12, 0, 0) + 0.6 / 86400);
    EXPECT_EQ(partsFromDate(box.value())->second, 1);
    const DateValue before = box.value();
    for (const DateValue outside : {3000000.0, maxDateValue + 0.5, minDateValue - 1.0}) {
        box.setValue(outside);
        EXPECT_EQ(box.value(), before);
    }
    box.setValue(maxDateValue);
    EXPECT_EQ(dateOf(startDate()).wYear, 9999);
    const SYSTEMTIME readBefore = today();
    box.setValue(0.0);
    EXPECT_TRUE(showsToday(dateOf(startDate()), readBefore));
}

struct PickerCase {
    const char* name;
    DateParts reached;  // the start date a duration reaches from 2026-12-13
    bool taken;
};

class ComputedDateAndThePicker : public DateBoxTest, public ::testing::WithParamInterface<PickerCase> {};

// The picker refuses days before its own first day (1752-09-14 under Wine),
// later than the calendar's. Enter under rule 3 then leaves the start box on
// its old date, not bold: bold there would present the old date as the
// computed one. (Rule 2 cannot reach back from the window: the duration box
// turns a negative figure positive.)
TEST_P(ComputedDateAndThePicker, IsBoldOnlyWhereTheBoxTookIt)
{
    const PickerCase& c = GetParam();
    const DateValue end = dateFromParts({2026, 12, 13, 9, 0, 0}).value();
    window().endDateBox().setValue(end);
    const SYSTEMTIME before = dateOf(startDate());
    chooseRule(3);
    type(std::to_string(*calendarDaysBetween(dateFromParts(c.reached).value(), end) + 1));
    press(VK_RETURN);
    const SYSTEMTIME shown = dateOf(startDate());
    if (c.taken) {
        EXPECT_EQ(shown.wYear, c.reached.year);
        EXPECT_EQ(shown.wMonth, c.reached.month);
        EXPECT_EQ(shown.wDay, c.reached.day);
    } else {
        EXPECT_TRUE(sameDay(shown, before));
    }
    EXPECT_EQ(fontWeightOf(startDate()) == FW_BOLD, c.taken);
    EXPECT_NE(fontWeightOf(endDate()), FW_BOLD);
}

INSTANTIATE_TEST_SUITE_P(Window, ComputedDateAndThePicker,
                         ::testing::Values(PickerCase{"to1500", {1500, 6, 1, 9, 0, 0}, false},
                                           PickerCase{"toTheCalendarsFirstDay", {100, 1, 1, 9, 0, 0}, false},
                                           PickerCase{"toTheDayBeforeThePickers", {1752, 9, 13, 9, 0, 0}, false},
                                           PickerCase{"toThePickersFirstDay", {1752, 9, 14, 9, 0, 0}, true}),
                         RowName());

// Bold changes only the weight of the box's own font, or of the default GUI
// font for a box that has none.
TEST_F(DateBoxTest, BoldOnTheBoxesOwnFontOrTheDefault)
{
    const auto description = [](HWND box) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)), sizeof font, &font);
        return font;
    };
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);

    window().startDateBox().setBold(true);
    EXPECT_EQ(description(startDate()).lfWeight, FW_BOLD);
    EXPECT_EQ(description(startDate()).lfHeight, -window().scale().toDevice(12));
    window().endDateBox().setBold(true);
    EXPECT_EQ(description(endDate()).lfWeight, FW_BOLD);
    EXPECT_EQ(std::wstring(description(endDate()).lfFaceName),
              std::wstring(metrics.lfMessageFont.lfFaceName));
    EXPECT_EQ(description(endDate()).lfHeight, metrics.lfMessageFont.lfHeight);
    window().endDateBox().setBold(false);
    EXPECT_EQ(description(endDate()).lfWeight, 0);
    EXPECT_EQ(description(endDate()).lfHeight, metrics.lfMessageFont.lfHeight);
}

}  // namespace quendal::testing
