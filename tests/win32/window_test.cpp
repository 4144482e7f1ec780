#include <windows.h>

#include <commctrl.h>

#include <array>
#include <string>
#include <vector>

#include "row_name.h"
#include "rule_selection.h"
#include "wide_text.h"
#include "window_fixture.h"
#include "windows_controls.h"

namespace quendal::testing {

namespace {

// A control's place in its parent in layout pixels: left, top, width and
// height.
RECT placeIn(const MainWindow& window, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    const DpiScale& scale = window.scale();
    return {scale.toLayout(rect.left), scale.toLayout(rect.top), scale.toLayout(rect.right - rect.left),
            scale.toLayout(rect.bottom - rect.top)};
}

}  // namespace

using WindowTest = StartedWindow;

TEST_F(WindowTest, StartUpState)
{
    EXPECT_EQ(textOf(window().handle()), L"Quendal1.0-By:Qorv kelm31");
    SYSTEMTIME today;
    GetLocalTime(&today);
    EXPECT_EQ(daysFrom(today, dateOf(startDate())), 0);
    EXPECT_EQ(daysFrom(dateOf(startDate()), dateOf(endDate())), 29);
    EXPECT_EQ(textOf(interval()), L"29");
    EXPECT_EQ(textOf(duration()), L"30");
    EXPECT_EQ(checkedRule(), 1);
    EXPECT_NE(fontWeightOf(startDate()), FW_BOLD);
    EXPECT_NE(fontWeightOf(endDate()), FW_BOLD);
    EXPECT_TRUE(GetWindowLongW(duration(), GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(GetWindowLongW(interval(), GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(GetFocus(), ruleButton(3));

    RECT frame;
    GetWindowRect(window().handle(), &frame);
    const DpiScale& scale = window().scale();
    EXPECT_EQ(scale.toLayout(frame.right - frame.left), 471);
    EXPECT_EQ(scale.toLayout(frame.bottom - frame.top), 276);
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2);
    const LONG style = GetWindowLongW(window().handle(), GWL_STYLE);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MAXIMIZEBOX));
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
}

struct Placement {
    const char* name;
    ControlId id;
    RECT rect;
};

class LayoutTest : public StartedWindow, public ::testing::WithParamInterface<Placement> {};

TEST_P(LayoutTest, EveryControlAtItsPlace)
{
    const Placement& expected = GetParam();
    const RECT actual = placeIn(window(), control(expected.id));
    EXPECT_EQ(actual.left, expected.rect.left);
    EXPECT_EQ(actual.top, expected.rect.top);
    EXPECT_EQ(actual.right, expected.rect.right);
    EXPECT_EQ(actual.bottom, expected.rect.bottom);
    const bool inGroup = expected.rect.left < 100 && expected.name[0] == 'r';
    EXPECT_EQ(GetParent(control(expected.id)), inGroup ? control(ControlId::ruleGroup) : window().handle());
}

// left, top, width, height
INSTANTIATE_TEST_SUITE_P(
    Window, LayoutTest,
    ::testing::Values(Placement{"rule3Label", ControlId::rule3Label, {43, 73, 277, 24}},
                      Placement{"rule2Label", ControlId::rule2Label, {42, 45, 277, 24}},
                      Placement{"rule1Label", ControlId::rule1Label, {41, 19, 220, 24}},
                      Placement{"group", ControlId::ruleGroup, {24, 107, 416, 107}},
                      Placement{"durationUnit", ControlId::durationUnit, {440, 16, 24, 24}},
                      Placement{"duration", ControlId::durationBox, {312, 9, 120, 40}},
                      Placement{"durationCaption", ControlId::durationCaption, {240, 16, 64, 24}},
                      Placement{"intervalUnit", ControlId::intervalUnit, {440, 69, 24, 24}},
                      Placement{"interval", ControlId::intervalBox, {312, 62, 120, 40}},
                      Placement{"intervalCaption", ControlId::intervalCaption, {240, 69, 64, 24}},
                      Placement{"endDate", ControlId::endDateBox, {96, 67, 120, 32}},
                      Placement{"endCaption", ControlId::endDateCaption, {24, 69, 64, 24}},
                      Placement{"startDate", ControlId::startDateBox, {96, 14, 120, 32}},
                      Placement{"startCaption", ControlId::startDateCaption, {24, 16, 64, 24}},
                      Placement{"rule1", ControlId::rule1Button, {24, 21, 328, 24}},
                      Placement{"rule2", ControlId::rule2Button, {24, 47, 328, 24}},
                      Placement{"rule3", ControlId::rule3Button, {24, 74, 328, 24}}),
    RowName());

TEST_F(WindowTest, TypicalRequest)
{
    const SYSTEMTIME start = dateOf(startDate());
    chooseRule(2);
    EXPECT_EQ(GetFocus(), duration());
    EXPECT_FALSE(GetWindowLongW(duration(), GWL_STYLE) & ES_READONLY);
    type("4");
    EXPECT_EQ(textOf(interval()), L"3");
    type("5");
    EXPECT_EQ(textOf(interval()), L"44");
    press(VK_RETURN);
    EXPECT_EQ(daysFrom(start, dateOf(endDate())), 44);
    EXPECT_EQ(fontWeightOf(endDate()), FW_BOLD);
    EXPECT_NE(fontWeightOf(startDate()), FW_BOLD);
    EXPECT_EQ(GetFocus(), duration());
    EXPECT_EQ(textOf(duration()), L"45");
}

struct MinusKey {
    const char* name;
    UINT virtualKey;
};

class MinusTest : public StartedWindow, public ::testing::WithParamInterface<MinusKey> {};

// The minus sends the caret to the start, the sign lands in front and the
// duration turns positive again with the caret at the end.
TEST_P(MinusTest, MinusInsideANumberIsCorrectedAway)
{
    chooseRule(2);
    type("45");
    press(VK_LEFT);
    ASSERT_EQ(selectionOf(duration()).first, 1u);
    press(GetParam().virtualKey);
    EXPECT_EQ(textOf(duration()), L"45");
    EXPECT_EQ(selectionOf(duration()), std::make_pair(DWORD{2}, DWORD{2}));
    EXPECT_EQ(textOf(interval()), L"44");
}

INSTANTIATE_TEST_SUITE_P(Window, MinusTest,
                         ::testing::Values(MinusKey{"main", VK_OEM_MINUS}, MinusKey{"keypad", VK_SUBTRACT}),
                         RowName());

TEST_F(WindowTest, PastedNegativeBecomesPositive)
{
    chooseRule(2);
    putOnClipboard(L"-12");
    press('V', ctrl);
    EXPECT_EQ(textOf(duration()), L"12");
    EXPECT_EQ(selectionOf(duration()).first, 2u);
    EXPECT_EQ(textOf(interval()), L"11");
}

TEST_F(WindowTest, LeadingZerosAreCleanedWhenTheFocusLeaves)
{
    chooseRule(2);
    type("007");
    EXPECT_EQ(textOf(interval()), L"6");
    EXPECT_EQ(textOf(duration()), L"007");
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), ruleButton(3));
    EXPECT_EQ(textOf(duration()), L"7");
    EXPECT_EQ(textOf(interval()), L"6");
}

// A click takes the focus from the duration box, whose clean-up runs first;
// the rule then empties both boxes and gives the focus back.
TEST_F(WindowTest, RuleClickCleansTheDurationFirst)
{
    chooseRule(2);
    type("007");
    std::vector<std::wstring> seen;
    window().durationBox().onTextChanged = [&] { seen.push_back(textOf(duration())); };
    chooseRule(2);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"7", L""}));
    EXPECT_EQ(GetFocus(), duration());
}

struct ArrowWalk {
    const char* name;
    UINT virtualKey;
    int held;
    std::vector<int> rules;  // checked and focused after each press, from 单选框3
};

class ArrowKeyTest : public StartedWindow, public ::testing::WithParamInterface<ArrowWalk> {};

// The window's own order 3, 2, 1, cyclic, with Ctrl or Shift held too; each
// step chooses its rule.
TEST_P(ArrowKeyTest, ArrowKeysWalkTheRulesInFocusOrder)
{
    int keyDowns = 0;
    window().durationBox().onKeyDown = [&](std::int32_t, std::int32_t) { ++keyDowns; };
    for (const int rule : GetParam().rules) {
        press(GetParam().virtualKey, GetParam().held);
        EXPECT_EQ(GetFocus(), ruleButton(rule));
        EXPECT_EQ(checkedRule(), rule);
        const bool readOnly = (GetWindowLongW(duration(), GWL_STYLE) & ES_READONLY) != 0;
        EXPECT_EQ(readOnly, rule == 1);
        EXPECT_EQ(textOf(duration()), rule == 1 ? L"30" : L"");
    }
    EXPECT_EQ(keyDowns, 0);
}

INSTANTIATE_TEST_SUITE_P(Window, ArrowKeyTest,
                         ::testing::Values(ArrowWalk{"down", VK_DOWN, none, {2, 1, 3}},
                                           ArrowWalk{"right", VK_RIGHT, none, {2, 1, 3}},
                                           ArrowWalk{"up", VK_UP, none, {1, 2, 3}},
                                           ArrowWalk{"left", VK_LEFT, none, {1, 2, 3}},
                                           ArrowWalk{"shiftDown", VK_DOWN, shift, {2, 1, 3}},
                                           ArrowWalk{"ctrlUp", VK_UP, ctrl, {1, 2, 3}},
                                           ArrowWalk{"ctrlShiftRight", VK_RIGHT, ctrl | shift, {2, 1, 3}}),
                         RowName());

TEST_F(WindowTest, TabWalksAllSevenControlsBothWays)
{
    const std::vector<HWND> cycle{ruleButton(2), ruleButton(1), startDate(),  endDate(),
                                  interval(),    duration(),    ruleButton(3)};
    for (const HWND expected : cycle) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), expected);
    }
    for (auto index = cycle.size() - 1; index-- > 0;) {
        press(VK_TAB, shift);
        EXPECT_EQ(GetFocus(), cycle[index]);
    }
    press(VK_TAB, shift);
    EXPECT_EQ(GetFocus(), ruleButton(3));
    EXPECT_EQ(checkedRule(), 1);  // taking the focus chooses nothing
    EXPECT_EQ(textOf(duration()), L"30");
}

TEST_F(WindowTest, TabSkipsADisabledControlButNotAReadOnlyBox)
{
    EnableWindow(startDate(), FALSE);
    press(VK_TAB);
    press(VK_TAB);
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), endDate());
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), interval());
}

struct GroupPress {
    const char* name;
    POINT where;  // in the group box
    int rule;
};

class GroupPressTest : public StartedWindow, public ::testing::WithParamInterface<GroupPress> {};

// The labels lie above their buttons: a press on a label's text reaches the
// label, a press on a button's mark or beside the label reaches the button.
TEST_P(GroupPressTest, LabelAndButtonBothChooseTheirRule)
{
    SendMessageW(ruleButton(1), BM_SETCHECK, BST_UNCHECKED, 0);
    clickAt(window(), ruleGroup(), GetParam().where);
    EXPECT_EQ(checkedRule(), GetParam().rule);
    const bool readOnly = (GetWindowLongW(duration(), GWL_STYLE) & ES_READONLY) != 0;
    EXPECT_EQ(readOnly, GetParam().rule == 1);
}

INSTANTIATE_TEST_SUITE_P(Window, GroupPressTest,
                         ::testing::Values(GroupPress{"label8Text", {100, 55}, 2},
                                           GroupPress{"button2Mark", {30, 59}, 2},
                                           GroupPress{"button2RightOfLabel", {340, 59}, 2},
                                           GroupPress{"label9Text", {100, 84}, 3},
                                           GroupPress{"label7Text", {100, 30}, 1}),
                         RowName());

// A label press runs the rule at once, without taking the focus: the
// duration box keeps it and is not cleaned first.
TEST_F(WindowTest, LabelPressLeavesTheFocusAndSkipsTheCleanUp)
{
    chooseRule(2);
    type("007");
    std::vector<std::wstring> seen;
    window().durationBox().onTextChanged = [&] { seen.push_back(textOf(duration())); };
    clickAt(window(), ruleGroup(), POINT{100, 55});
    EXPECT_EQ(seen, std::vector<std::wstring>{L""});
    EXPECT_EQ(GetFocus(), duration());
}

TEST_F(WindowTest, DoubleClickOnALabelSelectsOnce)
{
    int presses = 0;
    window().ruleLabel(CalcRule::fromStartAndDuration).onLeftButtonDown = [&](int, int, int) { ++presses; };
    const HWND label = control(ControlId::rule2Label);
    const LPARAM at = MAKELPARAM(20, 10);
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
        PostMessageW(label, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
    }
    process();
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowTest, SpaceOnTheCheckedButtonChoosesItsRuleAgain)
{
    press(VK_SPACE);  // on 单选框3, which has the focus at start-up
    EXPECT_EQ(checkedRule(), 3);
    EXPECT_EQ(GetFocus(), duration());
    type("12");
    SetFocus(ruleButton(3));
    press(VK_SPACE);
    EXPECT_EQ(checkedRule(), 3);
    EXPECT_EQ(textOf(duration()), L"");  // selectRule ran again
    EXPECT_EQ(textOf(interval()), L"");
}

TEST_F(WindowTest, EnterInTheDurationBoxUnderRuleOneRecalculates)
{
    SetFocus(duration());
    window().form().setEndDate(addDays(window().form().startDate(), 10));
    press(VK_RETURN);
    EXPECT_EQ(textOf(interval()), L"10");
    EXPECT_EQ(textOf(duration()), L"11");
    EXPECT_EQ(GetFocus(), duration());
}

// The banner is laid out beyond the right edge; ticks move it two pixels
// left and the first one puts message 1 into it, six pixels per byte wide.
TEST_F(WindowTest, BannerMovesTwoPixelsPerTick)
{
    const HWND banner = control(ControlId::bannerLabel);
    process(250);
    EXPECT_EQ(textOf(banner), wide("修改开、竣工日期可计算工期及间隔天数"));
    const RECT first = placeIn(window(), banner);
    EXPECT_EQ(first.right, 216);
    EXPECT_LE(first.left, 469);
    EXPECT_EQ(first.left % 2, 1);
    process(300);
    EXPECT_LT(placeIn(window(), banner).left, first.left - 2);
}

struct EscapeFrom {
    const char* name;
    ControlId id;
};

class EscapeTest : public StartedWindow, public ::testing::WithParamInterface<EscapeFrom> {};

TEST_P(EscapeTest, EscapeClosesTheWindowFromAnyControl)
{
    SetFocus(control(GetParam().id));
    press(VK_ESCAPE);
    EXPECT_FALSE(window().exists());
}

INSTANTIATE_TEST_SUITE_P(Window, EscapeTest,
                         ::testing::Values(EscapeFrom{"ruleButton", ControlId::rule3Button},
                                           EscapeFrom{"dateBox", ControlId::startDateBox},
                                           EscapeFrom{"durationBox", ControlId::durationBox}),
                         RowName());

// Writing the check marks raises no click: one choice runs its rule once,
// by a click and by an arrow key alike.
TEST_F(WindowTest, OneChoiceRunsItsRuleOnce)
{
    CalculatorForm& form = window().form();
    int clicks[4] = {};
    for (const CalcRule rule :
         {CalcRule::fromBothDates, CalcRule::fromStartAndDuration, CalcRule::fromEndAndDuration}) {
        window().ruleButton(rule).onClick = [&form, &clicks, rule] {
            ++clicks[static_cast<int>(rule)];
            selectRule(form, rule);
        };
    }
    chooseRule(2);
    EXPECT_EQ(clicks[1] + clicks[2] + clicks[3], 1);
    EXPECT_EQ(clicks[2], 1);
    SetFocus(ruleButton(2));
    press(VK_DOWN);
    EXPECT_EQ(clicks[1] + clicks[2] + clicks[3], 2);
    EXPECT_EQ(clicks[1], 1);
}

using UnderWindowsTest = UnderWindows<StartedWindow>;

// Windows clicks an unchecked automatic radio button as it takes the focus
// (at start-up 单选框3 does). Neither Tab nor a press onto 单选框2 chooses
// rule 2 through that click; the release of the press does.
TEST_F(UnderWindowsTest, FocusOntoAnUncheckedRuleButtonChoosesNothing)
{
    ASSERT_EQ(GetFocus(), ruleButton(3));
    EXPECT_EQ(checkedRule(), 1);
    press(VK_TAB);
    ASSERT_EQ(GetFocus(), ruleButton(2));
    EXPECT_EQ(checkedRule(), 1);
    EXPECT_EQ(textOf(duration()), L"30");

    SetFocus(startDate());
    const LPARAM mark = MAKELPARAM(6, 12);
    PostMessageW(ruleButton(2), WM_LBUTTONDOWN, MK_LBUTTON, mark);
    process();
    ASSERT_EQ(GetFocus(), ruleButton(2));
    EXPECT_EQ(checkedRule(), 1);
    EXPECT_EQ(textOf(duration()), L"30");
    PostMessageW(ruleButton(2), WM_LBUTTONUP, 0, mark);
    process();
    EXPECT_EQ(checkedRule(), 2);
    EXPECT_EQ(textOf(duration()), L"");
}

struct PastedDuration {
    const char* name;
    const wchar_t* pasted;
    const wchar_t* interval;
};

class GbkTextTest : public StartedWindow, public ::testing::WithParamInterface<PastedDuration> {};

// The box's text reaches the calculator as GBK bytes, where full-width
// digits and the ideographic space count as in the calculator's own rules.
TEST_P(GbkTextTest, PastedTextIsReadAsGbk)
{
    const SYSTEMTIME start = dateOf(startDate());
    chooseRule(2);
    putOnClipboard(GetParam().pasted);
    press('V', ctrl);
    EXPECT_EQ(textOf(duration()), GetParam().pasted);
    EXPECT_EQ(textOf(interval()), GetParam().interval);
    press(VK_RETURN);
    EXPECT_EQ(std::to_wstring(daysFrom(start, dateOf(endDate()))), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Window, GbkTextTest,
                         ::testing::Values(PastedDuration{"fullWidthDigits", L"\uFF11\uFF12", L"11"},
                                           PastedDuration{"ideographicSpace", L"\u30007", L"6"}),
                         RowName());

TEST_F(WindowTest, ChineseTextRoundTripsAsTheSameGbkBytes)
{
    const Text written = toGbk("出错！间隔 29 天");
    window().form().setIntervalText(written);
    EXPECT_EQ(textOf(interval()), wide("出错！间隔 29 天"));
    EXPECT_EQ(window().form().intervalText(), written);
}

// The colours as drawn: pixels of exactly the layout's colours.
int pixelsOf(HWND control, COLORREF colour)
{
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    RECT frame;
    GetWindowRect(control, &frame);
    HDC dc = GetWindowDC(control);
    int count = 0;
    for (int y = 0; y < frame.bottom - frame.top; ++y) {
        for (int x = 0; x < frame.right - frame.left; ++x) {
            count += GetPixel(dc, x, y) == colour ? 1 : 0;
        }
    }
    ReleaseDC(control, dc);
    return count;
}

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF magenta = RGB(255, 0, 255);
constexpr COLORREF silver = RGB(192, 192, 192);
constexpr COLORREF black = RGB(0, 0, 0);

struct DrawnColour {
    const char* name;
    ControlId id;
    COLORREF colour;
    COLORREF absent;
};

class DrawnColourTest : public StartedWindow, public ::testing::WithParamInterface<DrawnColour> {};

TEST_P(DrawnColourTest, TextIsDrawnInItsColour)
{
    const HWND drawn = control(GetParam().id);
    EXPECT_GT(pixelsOf(drawn, GetParam().colour), 0);
    EXPECT_EQ(pixelsOf(drawn, GetParam().absent), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Window, DrawnColourTest,
    ::testing::Values(DrawnColour{"durationDigits", ControlId::durationBox, red, silver},
                      DrawnColour{"intervalDigits", ControlId::intervalBox, silver, red},
                      DrawnColour{"durationCaption", ControlId::durationCaption, red, black},
                      DrawnColour{"durationUnit", ControlId::durationUnit, red, black},
                      DrawnColour{"intervalCaption", ControlId::intervalCaption, black, red},
                      DrawnColour{"startCaption", ControlId::startDateCaption, black, red},
                      DrawnColour{"rule1Label", ControlId::rule1Label, red, blue},
                      DrawnColour{"rule2Label", ControlId::rule2Label, blue, red},
                      DrawnColour{"rule3Label", ControlId::rule3Label, magenta, blue}),
    RowName());

// The duration box's background: the face colour under rule 1, white
// while the user types the duration, around and behind the text.
TEST_F(WindowTest, DurationBackgroundFollowsTheRule)
{
    const auto backgroundAt = [this](int x, int y) {
        RedrawWindow(duration(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        HDC dc = GetWindowDC(duration());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(duration(), dc);
        return colour;
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(backgroundAt(3, 2), face);   // above the band
    EXPECT_EQ(backgroundAt(3, 20), face);  // in the band
    chooseRule(2);
    EXPECT_EQ(backgroundAt(3, 2), RGB(255, 255, 255));
    EXPECT_EQ(backgroundAt(3, 20), RGB(255, 255, 255));
    chooseRule(1);
    EXPECT_EQ(backgroundAt(3, 20), face);
}

// A high-contrast theme: a dark face with white text. The window keeps a
// light face of its own, so its fixed caption colours stay legible; the
// system's colours are put back afterwards.
class DarkFaceWindow : public StartedWindow {
protected:
    void SetUp() override
    {
        saved_ = {GetSysColor(elements_[0]), GetSysColor(elements_[1])};
        setColours({darkFace, RGB(255, 255, 255)});
        StartedWindow::SetUp();
    }

    void TearDown() override
    {
        StartedWindow::TearDown();
        setColours(saved_);
    }

    static constexpr COLORREF darkFace = RGB(50, 50, 50);

private:
    void setColours(const std::array<COLORREF, 2>& colours) const
    {
        SetSysColors(static_cast<int>(elements_.size()), elements_.data(), colours.data());
    }

    const std::array<int, 2> elements_{COLOR_BTNFACE, COLOR_BTNTEXT};
    std::array<COLORREF, 2> saved_{};
};

TEST_F(DarkFaceWindow, KeepsALightFace)
{
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), darkFace);
    RedrawWindow(window().handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC dc = GetDC(window().handle());
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(240, 240, 240));  // the window's own background
    ReleaseDC(window().handle(), dc);
    for (const ControlId id : {ControlId::startDateCaption, ControlId::durationCaption,
                               ControlId::intervalUnit, ControlId::rule1Label, ControlId::rule3Label,
                               ControlId::ruleGroup, ControlId::durationBox, ControlId::intervalBox}) {
        EXPECT_EQ(pixelsOf(control(id), darkFace), 0) << static_cast<int>(id);
    }
    EXPECT_GT(pixelsOf(ruleGroup(), black), 0);  // its title, not in the theme's white
    chooseRule(2);
    EXPECT_EQ(pixelsOf(duration(), darkFace), 0);
}

TEST_F(WindowTest, EscapeWithTheCalendarOpenClosesOnlyTheCalendar)
{
    clickAt(window(), startDate(), POINT{114, 16});  // the drop-down button
    ASSERT_TRUE(window().startDateBox().calendarOpen());
    press(VK_ESCAPE);
    EXPECT_FALSE(window().startDateBox().calendarOpen());
    EXPECT_TRUE(window().exists());
    press(VK_ESCAPE);
    EXPECT_FALSE(window().exists());
}

// On Windows the box keeps the focus while its calendar is dropped down, and
// the Esc goes to the box.
TEST_F(WindowTest, EscapeToTheBoxWithItsCalendarOpenClosesOnlyTheCalendar)
{
    clickAt(window(), endDate(), POINT{114, 16});  // the drop-down button
    const HWND calendar = window().endDateBox().openCalendar();
    ASSERT_NE(calendar, nullptr);
    SetFocus(endDate());
    ShowWindow(calendar, SW_SHOWNA);  // Wine puts it away when it loses the focus
    ASSERT_EQ(GetFocus(), endDate());
    ASSERT_TRUE(window().endDateBox().calendarOpen());
    press(VK_ESCAPE);
    EXPECT_FALSE(window().endDateBox().calendarOpen());
    EXPECT_TRUE(window().exists());
    press(VK_ESCAPE);
    EXPECT_FALSE(window().exists());
}

}  // namespace quendal::testing
