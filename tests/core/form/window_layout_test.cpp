#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form/window_layout.h"

namespace quendal {
namespace {

// Tab walks the controls that take the focus, the later in the layout first.
TEST(WindowLayout, FocusCycleRunsFromRule3ToTheDurationBox)
{
    const std::array<ControlId, focusCycleLength> expected{
        ControlId::rule3Button, ControlId::rule2Button, ControlId::rule1Button, ControlId::startDateBox,
        ControlId::endDateBox,  ControlId::intervalBox, ControlId::durationBox};
    EXPECT_EQ(focusCycle(), expected);
}

TEST(WindowLayout, EveryControlIsFoundByItsIdAndName)
{
    std::set<std::string> names;
    for (const LayoutControl& row : windowLayout()) {
        EXPECT_EQ(&layoutControl(row.id), &row) << row.layoutName;
        EXPECT_TRUE(names.insert(row.layoutName).second) << row.layoutName << " twice";
    }
}

// Each rule's button is named by the text its label shows, in the rule's
// colour, and both lie in the rule group.
TEST(WindowLayout, RuleButtonAndLabelBelongTogether)
{
    for (const CalcRule rule :
         {CalcRule::fromBothDates, CalcRule::fromStartAndDuration, CalcRule::fromEndAndDuration}) {
        const LayoutControl& button = layoutControl(ruleButtonId(rule));
        const LayoutControl& label = layoutControl(ruleLabelId(rule));
        SCOPED_TRACE(button.layoutName);
        EXPECT_EQ(button.kind, ControlKind::ruleButton);
        EXPECT_EQ(label.kind, ControlKind::label);
        EXPECT_STREQ(button.accessibleName, label.text);
        EXPECT_EQ(button.textColour, label.textColour);
        EXPECT_EQ(button.parent, ControlParent::ruleGroup);
        EXPECT_EQ(label.parent, ControlParent::ruleGroup);
    }
}

}  // namespace
}  // namespace quendal
