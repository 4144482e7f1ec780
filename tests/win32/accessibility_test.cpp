// What a screen reader reads from the window through Microsoft Active
// Accessibility: each control's accessible object as the system's proxy (or
// the window) gives it. Read in this process: Wine does not marshal
// IAccessible between processes, as Windows does for a real screen reader.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <cwchar>
#include <string>

#include "accessible_read.h"
#include "wide_text.h"
#include "window_fixture.h"

namespace quendal::testing {

class AccessibilityTest : public StartedWindow {
protected:
    void SetUp() override
    {
        CoInitialize(nullptr);
        StartedWindow::SetUp();
    }
    void TearDown() override
    {
        StartedWindow::TearDown();
        CoUninitialize();
    }

    void expectRuleState(int chosen, bool durationReadOnly)
    {
        SCOPED_TRACE("rule " + std::to_string(chosen));
        const AccessibleRead duration = readAccessible(this->duration());
        const AccessibleRead interval = readAccessible(this->interval());
        EXPECT_EQ(has(duration, STATE_SYSTEM_READONLY), durationReadOnly);
        EXPECT_TRUE(has(interval, STATE_SYSTEM_READONLY));
        for (int rule = 1; rule <= 3; ++rule) {
            EXPECT_EQ(has(readAccessible(ruleButton(rule)), STATE_SYSTEM_CHECKED), rule == chosen) << rule;
        }
    }
};

// Windows' proxies name an edit (and, where they name it, a date picker)
// after the label directly before it in the child order, colon included;
// Wine's names a date picker by the date it shows.
TEST_F(AccessibilityTest, BoxesAreNamedByTheirCaptions)
{
    struct Case {
        const char* row;
        ControlId box;
        const char* caption;
        bool editable;  // an EDIT, which every proxy names by the label
    };
    const Case cases[] = {
        {"start date", ControlId::startDateBox, "开工日期：", false},
        {"end date", ControlId::endDateBox, "竣工日期：", false},
        {"duration", ControlId::durationBox, "工期天数：", true},
        {"interval", ControlId::intervalBox, "间隔天数：", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const HWND box = control(c.box);
        const HWND before = GetWindow(box, GW_HWNDPREV);
        wchar_t className[32]{};
        GetClassNameW(before, className, 32);
        EXPECT_EQ(_wcsicmp(className, WC_STATICW), 0) << toText(className);
        EXPECT_EQ(textOf(before), wide(c.caption));

        const AccessibleRead read = readAccessible(box);
        ASSERT_EQ(read.found, S_OK);
        EXPECT_TRUE(has(read, STATE_SYSTEM_FOCUSABLE));
        if (c.editable) {
            EXPECT_EQ(read.name, wide(c.caption));
            EXPECT_EQ(read.role, ROLE_SYSTEM_TEXT);
        }
    }
}

TEST_F(AccessibilityTest, RuleButtonsAreNamedByTheirRulesInTheirGroup)
{
    const char* const rules[] = {
        "已知开、竣工日期，计算工期及间隔天数",
        "已知开工日期及工期天数，计算竣工日期及间隔天数",
        "已知竣工日期及工期天数，计算开工日期及间隔天数",
    };
    for (int rule = 1; rule <= 3; ++rule) {
        SCOPED_TRACE("rule " + std::to_string(rule));
        const AccessibleRead read = readAccessible(ruleButton(rule));
        ASSERT_EQ(read.found, S_OK);
        EXPECT_EQ(read.name, wide(rules[rule - 1]));
        EXPECT_EQ(read.role, ROLE_SYSTEM_RADIOBUTTON);
        EXPECT_TRUE(has(read, STATE_SYSTEM_FOCUSABLE));
        EXPECT_EQ(read.window, ruleButton(rule));
    }
    EXPECT_EQ(readAccessible(ruleGroup()).name, wide("计算规则"));
}

TEST_F(AccessibilityTest, ReadOnlyAndCheckedFollowTheChosenRule)
{
    expectRuleState(1, true);
    chooseRule(2);
    expectRuleState(2, false);
    chooseRule(3);
    expectRuleState(3, false);
    chooseRule(1);
    expectRuleState(1, true);
}

}  // namespace quendal::testing
