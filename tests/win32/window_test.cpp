#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "row_name.h"
#include "form/rule_selection.h"
#include "wide_text.h"
#include "window_fixture.h"
#include "windows_controls.h"

namespace quendal::testing {

namespace {

// A control's place in its parent in device pixels: left, top, width and
// height.
RECT devicePlaceIn(HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The same in layout pixels.
RECT placeIn(const MainWindow& window, HWND control)
{
    const RECT device = devicePlaceIn(control);
    const DpiScale& scale = window.scale();
    return {scale.toLayout(device.left), scale.toLayout(device.top), scale.toLayout(device.right),
            scale.toLayout(device.bottom)};
}

// The DPI the system reports, which the window tests run at.
int systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Layout pixels (96 dpi) at another DPI.
int scaled(int layout, int dpi)
{
    return MulDiv(layout, dpi, 96);
}

}  // namespace

using WindowTest = StartedWindow;

TEST_F(WindowTest, StartUpState)
{
    EXPECT_EQ(textOf(window().handle()), L"Quendal1.0-By:Qorv kelm31");
    EXPECT_TRUE(showsToday(dateOf(startDate()), startedOn_));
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

// A run at another DPI (QUENDAL_TEST_DPI, set by the test command) is
// really at that DPI.
TEST(TestRun, RunsAtTheDpiAskedFor)
{
    const char* asked = std::getenv("QUENDAL_TEST_DPI");
    if (!asked) {
        GTEST_SKIP() << "no DPI asked for";
    }
    EXPECT_EQ(systemDpi(), std::atoi(asked));
}

struct Placement {
    const char* name;
    ControlId id;
    RECT rect;
    int fontHeight;  // 0: the default GUI font
};

// left, top, width, height
const Placement placements[] = {
    {"rule3Label", ControlId::rule3Label, {43, 73, 277, 24}, 0},
    {"rule2Label", ControlId::rule2Label, {42, 45, 277, 24}, 0},
    {"rule1Label", ControlId::rule1Label, {41, 19, 220, 24}, 0},
    {"group", ControlId::ruleGroup, {24, 107, 416, 107}, 0},
    {"durationUnit", ControlId::durationUnit, {440, 16, 24, 24}, 0},
    {"duration", ControlId::durationBox, {312, 9, 120, 40}, 29},
    {"durationCaption", ControlId::durationCaption, {240, 16, 64, 24}, 0},
    {"intervalUnit", ControlId::intervalUnit, {440, 69, 24, 24}, 0},
    {"interval", ControlId::intervalBox, {312, 62, 120, 40}, 21},
    {"intervalCaption", ControlId::intervalCaption, {240, 69, 64, 24}, 0},
    {"endDate", ControlId::endDateBox, {96, 67, 120, 32}, 0},
    {"endCaption", ControlId::endDateCaption, {24, 69, 64, 24}, 0},
    {"startDate", ControlId::startDateBox, {96, 14, 120, 32}, 12},
    {"startCaption", ControlId::startDateCaption, {24, 16, 64, 24}, 0},
    {"rule1", ControlId::rule1Button, {24, 21, 328, 24}, 0},
    {"rule2", ControlId::rule2Button, {24, 47, 328, 24}, 0},
    {"rule3", ControlId::rule3Button, {24, 74, 328, 24}, 0},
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

INSTANTIATE_TEST_SUITE_P(Window, LayoutTest, ::testing::ValuesIn(placements), RowName());

// The height of the default GUI font, the system's message font, at a DPI.
LONG defaultFontHeightAt(int dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi));
    return metrics.lfMessageFont.lfHeight;
}

// Moved to monitors of other scales and back: every control, font and the
// banner at each DPI exactly as the layout scales to it, whatever DPIs came
// before, and the window in the rectangle the system suggested.
TEST_F(WindowTest, DpiChangeRescalesEverythingFromTheLayout)
{
    chooseRule(2);
    type("45");
    press(VK_RETURN);  // the completion date in bold
    process(250);      // message 1 in the banner
    const int start = systemDpi();
    for (const int dpi : {144, 120, 96, 144, start}) {
        SCOPED_TRACE(dpi);
        RECT frame;
        GetWindowRect(window().handle(), &frame);
        RECT suggested{frame.left + 7, frame.top + 5, frame.left + 7 + scaled(471, dpi),
                       frame.top + 5 + scaled(276, dpi)};
        SendMessageW(window().handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        process(150);  // a banner tick at the new DPI
        GetWindowRect(window().handle(), &frame);
        EXPECT_TRUE(EqualRect(&frame, &suggested));
        for (const Placement& placement : placements) {
            SCOPED_TRACE(placement.name);
            const RECT place = devicePlaceIn(control(placement.id));
            EXPECT_EQ(place.left, scaled(placement.rect.left, dpi));
            EXPECT_EQ(place.top, scaled(placement.rect.top, dpi));
            EXPECT_EQ(place.right, scaled(placement.rect.right, dpi));
            EXPECT_EQ(place.bottom, scaled(placement.rect.bottom, dpi));
            EXPECT_EQ(fontOf(control(placement.id)).lfHeight,
                      placement.fontHeight ? -scaled(placement.fontHeight, dpi) : defaultFontHeightAt(dpi));
        }
        EXPECT_EQ(fontWeightOf(endDate()), FW_BOLD);
        const RECT banner = devicePlaceIn(control(ControlId::bannerLabel));
        EXPECT_EQ(banner.left, scaled(window().form().bannerLeft(), dpi));
        EXPECT_EQ(banner.top, scaled(216, dpi));
        EXPECT_EQ(banner.right, scaled(216, dpi));  // message 1: 36 bytes, 6 pixels each
        EXPECT_EQ(banner.bottom, scaled(24, dpi));
        EXPECT_EQ(fontOf(control(ControlId::bannerLabel)).lfHeight, defaultFontHeightAt(dpi));
    }
}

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
    EXPECT_EQ(devicePlaceIn(banner).right, scaled(216, systemDpi()));  // its text whole at any DPI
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

// The colours as drawn: how many pixels of the control have each colour,
// in its top rows only if given (device pixels).
std::map<COLORREF, int> drawnColours(HWND control, int rows = 0)
{
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    RECT frame;
    GetWindowRect(control, &frame);
    HDC dc = GetWindowDC(control);
    std::map<COLORREF, int> counts;
    for (int y = 0; y < (rows ? rows : frame.bottom - frame.top); ++y) {
        for (int x = 0; x < frame.right - frame.left; ++x) {
            ++counts[GetPixel(dc, x, y)];
        }
    }
    ReleaseDC(control, dc);
    return counts;
}

int pixelsOf(HWND control, COLORREF colour)
{
    return drawnColours(control)[colour];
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
    int rows = 0;  // only the top rows, in layout pixels, if given
};

class DrawnColourTest : public StartedWindow, public ::testing::WithParamInterface<DrawnColour> {};

// Each text in its colour and in no other colour of the layout. Smoothed
// black text on the light face has greys, silver among them.
TEST_P(DrawnColourTest, TextIsDrawnInItsColour)
{
    if (GetParam().id == ControlId::bannerLabel) {
        process(250);  // message 1 in it
        window().form().setBannerLeft(20);
    }
    std::map<COLORREF, int> drawn =
        drawnColours(control(GetParam().id), window().scale().toDevice(GetParam().rows));
    EXPECT_GT(drawn[GetParam().colour], 0);
    for (const COLORREF other : {red, blue, magenta, silver, black}) {
        if (other != GetParam().colour && !(GetParam().colour == black && other == silver)) {
            EXPECT_EQ(drawn[other], 0) << std::hex << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Window, DrawnColourTest,
                         ::testing::Values(DrawnColour{"durationDigits", ControlId::durationBox, red},
                                           DrawnColour{"intervalDigits", ControlId::intervalBox, silver},
                                           DrawnColour{"startCaption", ControlId::startDateCaption, black},
                                           DrawnColour{"endCaption", ControlId::endDateCaption, black},
                                           DrawnColour{"durationCaption", ControlId::durationCaption, red},
                                           DrawnColour{"durationUnit", ControlId::durationUnit, red},
                                           DrawnColour{"intervalCaption", ControlId::intervalCaption, black},
                                           DrawnColour{"intervalUnit", ControlId::intervalUnit, black},
                                           DrawnColour{"groupTitle", ControlId::ruleGroup, black,
                                                       18},  // above its rules
                                           DrawnColour{"rule1Label", ControlId::rule1Label, red},
                                           DrawnColour{"rule2Label", ControlId::rule2Label, blue},
                                           DrawnColour{"rule3Label", ControlId::rule3Label, magenta},
                                           DrawnColour{"banner", ControlId::bannerLabel, black}),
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

// Typed digits are not lost and Space does not choose rule 3 again after
// the user looked at another window.
TEST_F(WindowTest, FocusComesBackToTheControlThatHadItBeforeDeactivation)
{
    chooseRule(2);
    type("12");
    ASSERT_EQ(GetFocus(), duration());
    const HWND other = CreateWindowExW(0, WC_STATICW, L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                       0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    process();
    ASSERT_EQ(GetActiveWindow(), other);
    SetForegroundWindow(window().handle());
    process();
    DestroyWindow(other);
    ASSERT_EQ(GetActiveWindow(), window().handle());
    EXPECT_EQ(GetFocus(), duration());
    type("3");
    EXPECT_EQ(textOf(duration()), L"123");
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
