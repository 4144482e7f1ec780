/*
 * Checks the explanatory tooltips of the main window. Each control's tip is read straight from the
 * tooltip control and compared with what the explanation functions build from the dates and
 * figures the window currently shows. expectedDurationTip rebuilds the duration tip from the two
 * date pickers and the form's duration text, so the expectation follows whatever values the window
 * holds. The tests cover the tips at start-up, the duration tip changing while a figure is typed
 * and after it is committed, the working-day count in the duration tip, display on hover, and the
 * rule buttons and labels.
 */
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "words/explanations.h"
#include "row_name.h"
#include "wide_text.h"
#include "window_fixture.h"

namespace quendal::testing {

namespace {

// The tip of one control, read from the tooltip control.
std::wstring tipOf(HWND tooltip, HWND control)
{
    // A fixed buffer of 1024 wide characters: the wParam below passes that size, and longer tips
    // come back cut at the buffer.
    wchar_t text[1024]{};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tool is identified by its parent window plus the control's handle as uId, so this finds
    // only tools registered that way.
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return text;
}

DateValue dayOf(const SYSTEMTIME& shown)
{
    // Builds a day from the picker's year, month and day, with the time parts zeroed so only the
    // date counts.
    return dateFromParts({shown.wYear, shown.wMonth, shown.wDay, 0, 0, 0}).value();
}

}  // namespace

class ExplanationTipsTest : public StartedWindow {
protected:
    std::wstring tip(HWND control) const { return tipOf(window().tooltip(), control); }

    std::wstring expectedDurationTip() const
    {
        // Uses the dates as the pickers show them and the form's own duration text, so the
        // expectation holds for whatever dates the window starts on.
        return toWide(durationExplanation(dayOf(dateOf(startDate())), dayOf(dateOf(endDate())),
                                          window().form().durationText()));
    }
};

TEST_F(ExplanationTipsTest, StartUpShowsTheDatesAndTheConcreteSums)
{
    const std::wstring startTip = tip(startDate());
    // The weekday word must appear. On failure the tip is printed back in UTF-8.
    EXPECT_NE(startTip.find(wide("星期")), std::wstring::npos) << toText(startTip);
    EXPECT_EQ(startTip, toWide(dateExplanation(dayOf(dateOf(startDate())))));
    EXPECT_EQ(tip(endDate()), toWide(dateExplanation(dayOf(dateOf(endDate())))));
    EXPECT_EQ(tip(duration()), expectedDurationTip());
    // A line break means the concrete sum follows the formula, which happens only when the sum
    // agrees with the dates.
    EXPECT_NE(tip(duration()).find(L"\n"), std::wstring::npos);  // the sum agrees with the dates
    EXPECT_NE(tip(duration()).find(L"= 30"), std::wstring::npos);
    EXPECT_NE(tip(interval()).find(L"= 29"), std::wstring::npos);
}

// The tips follow the controls: a figure being typed gets the formula
// alone, the computed date the concrete sum again.
TEST_F(ExplanationTipsTest, TipsFollowTheControls)
{
    chooseRule(2);
    type("45");
    // While the figure is still being typed, the tip carries no second line.
    EXPECT_EQ(tip(duration()).find(L"\n"), std::wstring::npos);
    // Enter commits the figure: the end date is computed and the full tip returns.
    press(VK_RETURN);
    EXPECT_EQ(tip(duration()), expectedDurationTip());
    EXPECT_NE(tip(duration()).find(L"= 45"), std::wstring::npos);
    EXPECT_EQ(tip(endDate()), toWide(dateExplanation(dayOf(dateOf(endDate())))));
}

// The duration's tip ends with the working days of the computed span.
// Counts from the 2026 notice: 10-01 to 10-07 off; 2099 and 2100, far past the
// calendar's years, weekends only.
struct WorkdaysTip {
    const char* name;
    std::uint16_t startYear;
    std::uint16_t startMonth;
    std::uint16_t startDay;
    const char* lines;  // UTF-8, after the formula
};

class WorkdaysTipTest : public ExplanationTipsTest, public ::testing::WithParamInterface<WorkdaysTip> {};

TEST_P(WorkdaysTipTest, DurationTipCarriesTheWorkingDays)
{
    const WorkdaysTip& row = GetParam();
    // Sets the start date on the form directly, bypassing the picker, before switching to rule 2.
    window().form().setStartDate(dateFromParts({row.startYear, row.startMonth, row.startDay, 0, 0, 0}).value());
    chooseRule(2);
    // Twelve days counted inclusively: the end date falls eleven days after the start.
    type("12");
    press(VK_RETURN);
    EXPECT_EQ(tip(duration()),
              wide("工期天数 = 竣工日期 － 开工日期 + 1（开工、竣工当日都计入）\n") + wide(row.lines));
}

// The first row's span crosses days the calendar lists as off, so fewer working days remain. The
// second row's years lie outside the calendar, so only weekends are deducted and the tip says so.
INSTANTIATE_TEST_SUITE_P(
    Spans, WorkdaysTipTest,
    ::testing::Values(WorkdaysTip{"nationalDayInside", 2026, 9, 28,
                                  "2026-10-09 － 2026-09-28 + 1 = 12 天\n其中工作日 5 天"},
                      WorkdaysTip{"yearsNotCovered", 2099, 12, 28,
                                  "2100-01-08 － 2099-12-28 + 1 = 12 天\n"
                                  "其中工作日 10 天（2099—2100 年的节假日安排尚未收录：只扣除了周末）"}),
    RowName());

// Resting the pointer on a box shows its tip.
TEST_F(ExplanationTipsTest, HoveringShowsTheTip)
{
    RECT box;
    GetWindowRect(duration(), &box);
    POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    // The real cursor is moved too, so the tooltip's own check of where the pointer rests finds
    // the box.
    SetCursorPos(centre.x, centre.y);
    ScreenToClient(duration(), &centre);
    // The posted move carries client coordinates, so the centre is converted first.
    PostMessageW(duration(), WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    // Waits long enough for the tooltip's initial delay to pass.
    process(1500);
    EXPECT_TRUE(IsWindowVisible(window().tooltip()));
    // The visible tooltip's window text is the tip it is showing.
    EXPECT_EQ(textOf(window().tooltip()), expectedDurationTip());
}

struct RuleTip {
    const char* name;
    CalcRule rule;
    ControlId button;
    ControlId label;
};

class RuleTipTest : public ExplanationTipsTest, public ::testing::WithParamInterface<RuleTip> {};

TEST_P(RuleTipTest, RuleButtonsAndLabelsExplainTheirRule)
{
    const std::wstring expected = toWide(ruleExplanation(GetParam().rule));
    // Guards against passing vacuously, as when both the tip and the explanation are empty.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(tip(control(GetParam().button)), expected);
    EXPECT_EQ(tip(control(GetParam().label)), expected);
}

INSTANTIATE_TEST_SUITE_P(Tips, RuleTipTest,
                         ::testing::Values(RuleTip{"rule1", CalcRule::fromBothDates, ControlId::rule1Button,
                                                   ControlId::rule1Label},
                                           RuleTip{"rule2", CalcRule::fromStartAndDuration,
                                                   ControlId::rule2Button, ControlId::rule2Label},
                                           RuleTip{"rule3", CalcRule::fromEndAndDuration,
                                                   ControlId::rule3Button, ControlId::rule3Label}),
                         RowName());

}  // namespace quendal::testing
