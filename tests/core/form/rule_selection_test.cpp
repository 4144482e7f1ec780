/*
 * Drives a started form through the three calculation rules, chosen either by a click on a rule's
 * button or by a press on its label, and checks the radio states, bold dates, both boxes, input
 * mode, background, selection and focus that follow. The form records each write as a "name=value"
 * string in a log, so several tests compare the exact order of writes and not only the final
 * state. Tests that need only the writes of one step call clearLog after their set-up.
 */
#include "form_fixture.h"

#include "form/recalculation.h"
#include "form/rule_selection.h"

namespace quendal::testing {
namespace {

using RuleSelection = StartedForm;

// Choosing rule two by its label writes the three radio states, unbolds both dates, empties both
// boxes, sets the input mode and background and only then moves the focus; the dates themselves
// stay as the fixture left them.
TEST_F(RuleSelection, RuleTwoPreparesTheDurationBoxForTyping)
{
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    // The order is part of the contract: the dates are unbolded before the boxes are emptied, and
    // setFocus comes last, after the duration box has been made editable.
    const std::vector<std::string> expected{
        "checked1=0",    "checked2=1",    "checked3=0",  "startDateBold=0",     "endDateBold=0",
        "durationText=", "intervalText=", "inputMode=7", "background=16777215", "setFocus"};
    EXPECT_EQ(form.log(), expected);
    EXPECT_EQ(form.focus(), MemoryForm::Focus::durationBox);
    EXPECT_EQ(form.startDate(), today);
    EXPECT_EQ(form.endDate(), at(2027, 1, 9));
}

// Here rule three is chosen by its button; the duration box becomes an integer entry on a white
// background.
TEST_F(RuleSelection, RuleThreeChecksOnlyItsOwnButton)
{
    form.clickRuleButton(CalcRule::fromEndAndDuration);
    EXPECT_FALSE(form.ruleChecked(CalcRule::fromBothDates));
    EXPECT_FALSE(form.ruleChecked(CalcRule::fromStartAndDuration));
    EXPECT_TRUE(form.ruleChecked(CalcRule::fromEndAndDuration));
    EXPECT_EQ(form.durationInputMode(), InputMode::integerEntry);
    EXPECT_EQ(form.durationBackgroundColour(), whiteColour);
}

TEST_F(RuleSelection, RuleTwoClearsTheBoldOfAComputedDate)
{
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    // Typing 5 and pressing key 13 makes the form compute the end date, which it marks bold; the
    // ASSERT stops the test if that did not happen, since the check after the second press would
    // then prove nothing.
    form.typeCharacter('5');
    form.pressKey(13);
    ASSERT_TRUE(form.endDateBold());
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    EXPECT_FALSE(form.endDateBold());
    EXPECT_EQ(form.durationText(), "");  // the typed duration is lost on purpose
    EXPECT_EQ(form.intervalText(), "");
}

// Leaving rule two for rule one fills the boxes from the two dates: with the fixture's dates the
// interval is 29 and the duration 30, one more, so the duration counts both the start and the end
// day.
TEST_F(RuleSelection, RuleOneRecomputesAndSelectsTheWholeDuration)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    form.clickRuleButton(CalcRule::fromBothDates);
    EXPECT_EQ(form.intervalText(), "29");
    EXPECT_EQ(form.durationText(), "30");
    EXPECT_EQ(form.durationInputMode(), InputMode::readOnly);
    EXPECT_EQ(form.durationBackgroundColour(), systemDefaultColour);
    // The log shows the form asked for a selection length of -1 and it reports 2, the length of
    // "30", so -1 selects the whole text.
    EXPECT_EQ(form.selectionLength(), 2);
    EXPECT_EQ(form.log().back(), "selectionLength=-1");
}

TEST_F(RuleSelection, ChoosingRuleOneAgainRecomputes)
{
    form.clickRuleButton(CalcRule::fromBothDates);
    // The interval is written twice, before and after the duration, and the selection request
    // comes last, after both figures are in place.
    const std::vector<std::string> expected{"checked1=1",
                                            "checked2=0",
                                            "checked3=0",
                                            "durationText=",
                                            "intervalText=",
                                            "inputMode=1",
                                            "background=4278190080",
                                            "startDateBold=0",
                                            "endDateBold=0",
                                            "intervalText=29",
                                            "durationText=30",
                                            "intervalText=29",
                                            "selectionLength=-1"};
    EXPECT_EQ(form.log(), expected);
}

// An end three days before the start puts the error text in both boxes; the selection of 6 covers
// that text, three two-byte GBK characters.
TEST_F(RuleSelection, RuleOneWithTheDatesReversedSelectsTheError)
{
    form.pickEndDate(addDays(today, -3));
    form.clickRuleButton(CalcRule::fromBothDates);
    EXPECT_EQ(form.durationText(), errorText());
    EXPECT_EQ(form.intervalText(), errorText());
    EXPECT_EQ(form.selectionLength(), 6);
}

// A click takes the focus first, so the box's clean-up runs before the rule
// empties it; a press on the label leaves the focus where it is.
TEST_F(RuleSelection, ClickCleansTheDurationBeforeEmptyingIt)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    // "007" is pasted raw into the box; clearLog then keeps only the writes of the second click.
    form.paste("007");
    form.clearLog();
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    ASSERT_GE(form.log().size(), 2u);
    // The clean-up rewrites "007" as 7 and the interval as 6, one less, before the rule empties
    // both boxes.
    EXPECT_EQ(form.log()[0], "durationText=7");
    EXPECT_EQ(form.log()[1], "intervalText=6");
    EXPECT_EQ(form.durationText(), "");
    EXPECT_EQ(form.focus(), MemoryForm::Focus::durationBox);
}

TEST_F(RuleSelection, LabelPressDoesNotCleanTheDuration)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    form.paste("007");
    form.clearLog();
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    // The fourth write is the start date's unbolding, just as in the label sequence of the first
    // test, so no clean-up write came before it.
    EXPECT_EQ(form.log()[3], "startDateBold=0");
    for (const std::string& entry : form.log()) {
        EXPECT_NE(entry, "durationText=7");
    }
    EXPECT_EQ(form.durationText(), "");
}

}  // namespace
}  // namespace quendal::testing
