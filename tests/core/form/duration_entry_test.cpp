/*
 * Drives the duration box of a started form under rule 2 (start plus duration) and checks what
 * typing, pasting, deleting and Enter write to the duration and interval boxes. The interval is
 * kept one less than the duration, and a minus sign is corrected away. A 32-bit value with no
 * positive form is clamped to the largest one. The tests read the form's write log, so the order
 * and number of writes are part of what is checked.
 */
#include "form_fixture.h"
#include "row_name.h"

#include <algorithm>
#include <cstddef>

#include "form/duration_entry.h"
#include "form/rule_selection.h"

namespace quendal::testing {
namespace {

class DurationEntry : public StartedForm {
protected:
    void SetUp() override
    {
        StartedForm::SetUp();
        // Every test here starts under rule 2. Clearing the log afterwards keeps the rule switch's
        // own writes out of the counts.
        form.clickRuleButton(CalcRule::fromStartAndDuration);
        form.clearLog();
    }

    std::ptrdiff_t count(const std::string& entry) const
    {
        // Counts exact log entries such as "durationText=45"; each entry is one write to a box.
        return std::count(form.log().begin(), form.log().end(), entry);
    }
};

TEST_F(DurationEntry, TypicalRequestTypesFourFiveAndEnter)
{
    form.typeCharacter('4');
    // A single typed digit already updates the interval: duration 4 gives interval 3.
    EXPECT_EQ(form.intervalText(), "3");
    form.typeCharacter('5');
    EXPECT_EQ(form.intervalText(), "44");
    form.pressKey(enterKeyCode);
    // Enter computes the end from the interval, 44 days after the start, not from the 45 shown as
    // the duration, and it marks the end box bold.
    EXPECT_EQ(form.endDate(), addDays(today, 44));
    EXPECT_TRUE(form.endDateBold());
    EXPECT_FALSE(form.startDateBold());
    EXPECT_EQ(form.durationText(), "45");
}

TEST_F(DurationEntry, DeletingDigitsLeavesTheLastInterval)
{
    form.paste("45");
    form.backspace();
    EXPECT_EQ(form.durationText(), "4");
    EXPECT_EQ(form.intervalText(), "3");
    form.backspace();
    EXPECT_EQ(form.durationText(), "");
    // An empty duration does not clear the interval, which keeps the 3 that duration 4 gave it.
    EXPECT_EQ(form.intervalText(), "3");
}

struct TypedCase {
    const char* name;
    const char* typed;
    const char* duration;
    const char* interval;
};

class TypedDuration : public DurationEntry, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedDuration, KeepsTheIntervalOneLess)
{
    for (const char* c = GetParam().typed; *c; ++c) {
        form.typeCharacter(*c);
    }
    EXPECT_EQ(form.durationText(), GetParam().duration);
    EXPECT_EQ(form.intervalText(), GetParam().interval);
}

// A zero duration gives an empty interval, and a lone minus stays as typed. In wrapsNegative,
// 3000000000 taken into 32 bits is 3000000000 − 4294967296 = −1294967296. The sign correction
// turns that into 1294967296, with interval 1294967295.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedDuration,
    ::testing::Values(TypedCase{"zero", "0", "0", ""}, TypedCase{"one", "1", "1", "0"},
                      TypedCase{"lettersFiltered", "4a5", "45", "44"},
                      TypedCase{"spaceFiltered", "4 5", "45", "44"}, TypedCase{"minusFirst", "-5", "5", "4"},
                      TypedCase{"minusAlone", "-", "-", ""},
                      TypedCase{"largest", "2147483647", "2147483647", "2147483646"},
                      TypedCase{"wrapsNegative", "3000000000", "1294967296", "1294967295"}),
    ::quendal::testing::RowName());

TEST_F(DurationEntry, MinusInsideANumberIsCorrectedAway)
{
    form.typeCharacter('4');
    form.typeCharacter('5');
    form.placeCaret(1);
    form.clearLog();
    form.typeCharacter('-');
    EXPECT_EQ(form.durationText(), "45");
    // After the correction the caret sits at the end of "45", not where the minus was typed.
    EXPECT_EQ(form.caretPosition(), 2);
    EXPECT_EQ(count("durationText=-45"), 0);  // the sign came from typing, not a write
    EXPECT_EQ(count("durationText=45"), 2);   // the caret reset, then the correction
    EXPECT_EQ(count("intervalText=44"), 3);   // caret reset, nested run, outer run
    EXPECT_EQ(form.log().back(), "intervalText=44");
}

TEST_F(DurationEntry, MinusInReadOnlyModeOnlyMovesTheCaret)
{
    form.clickRuleButton(CalcRule::fromBothDates);
    form.focusDurationBox();
    form.placeCaret(2);
    form.clearLog();
    form.typeCharacter('-');
    EXPECT_EQ(form.durationText(), "30");
    // Under rule 1 the box is read-only, so the text stays 30. It is still rewritten once, which
    // moves the caret to 0 and writes the interval 29 again.
    EXPECT_EQ(form.caretPosition(), 0);
    const std::vector<std::string> expected{"durationText=30", "intervalText=29"};
    EXPECT_EQ(form.log(), expected);
}

TEST_F(DurationEntry, PastedNegativeBecomesPositiveWithTheCaretAtTheEnd)
{
    form.paste("-12");
    EXPECT_EQ(form.durationText(), "12");
    EXPECT_EQ(form.intervalText(), "11");
    EXPECT_EQ(form.caretPosition(), 2);
}

struct MinimumCase {
    const char* name;
    const char* text;
};

class MinimumValue : public DurationEntry, public ::testing::WithParamInterface<MinimumCase> {};

// -2147483648 has no positive form in 32 bits: the correction stops at the
// largest value instead of rewriting the same text forever.
TEST_P(MinimumValue, CorrectionStopsAtTheLargestValue)
{
    // All three texts reach −2147483648 in 32 bits, either directly or by wrapping from
    // 2147483648. Negating that value gives itself back, so the text has to be clamped to
    // 2147483647. A depth of at most 2 means the clamping write sets off no further correction.
    form.paste(toGbk(GetParam().text));
    EXPECT_EQ(form.durationText(), "2147483647");
    EXPECT_EQ(form.intervalText(), "2147483646");
    EXPECT_LE(form.recursionDepth(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, MinimumValue,
                         ::testing::Values(MinimumCase{"wrapped", "2147483648"},
                                           MinimumCase{"negative", "-2147483648"},
                                           MinimumCase{"fullWidth", "－2147483648"}),
                         ::quendal::testing::RowName());

TEST_F(DurationEntry, EnterUnderRuleOneRecomputes)
{
    form.clickRuleButton(CalcRule::fromBothDates);
    form.focusDurationBox();
    form.clearLog();
    form.pressKey(enterKeyCode, 1);  // Ctrl+Enter too
    // Entry 2 is the first write after the two bold resets, so Enter ran a full rule-1
    // recalculation that derives 29 and 30 from the dates.
    EXPECT_EQ(form.log()[2], "intervalText=29");
    EXPECT_EQ(form.durationText(), "30");
}

TEST_F(DurationEntry, EveryWriteRaisesTextChangedEvenForTheSameText)
{
    form.setDurationText("45");
    const int before = form.durationTextChangedCount();
    form.setDurationText("45");
    form.setDurationText("");
    form.setDurationText("");
    // Three of the four writes repeat the text already there, yet each is counted. Handlers that
    // react to a text change therefore run on every write.
    EXPECT_EQ(form.durationTextChangedCount() - before, 3);
}

}  // namespace
}  // namespace quendal::testing
