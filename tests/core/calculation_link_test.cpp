#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"
#include "row_name.h"

#include "calculation_link.h"
#include "duration_entry.h"
#include "rule_selection.h"

namespace quendal {
namespace {

DateParts day(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    return {y, m, d, 0, 0, 0};
}

struct ReadCase {
    const char* name;
    std::string fragment;
    std::optional<CalculationLink> expected;
};

class ReadCalculationLinkTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCalculationLinkTest, ReadsExactlyTheLinksItWrites)
{
    const ReadCase& row = GetParam();
    EXPECT_EQ(readCalculationLink(row.fragment), row.expected);
}

const std::optional<CalculationLink> unreadable;

INSTANTIATE_TEST_SUITE_P(
    Readable, ReadCalculationLinkTest,
    ::testing::Values(
        ReadCase{"bothDates", "#rule=1&start=2026-12-13&end=2027-01-26",
                 CalculationLink{CalcRule::fromBothDates, day(2026, 12, 13), day(2027, 1, 26), {}}},
        ReadCase{"startAndDaysWithoutHash", "rule=2&start=2026-12-13&days=45",
                 CalculationLink{CalcRule::fromStartAndDuration, day(2026, 12, 13), {}, 45}},
        ReadCase{"keysInAnyOrder", "days=45&end=2027-01-26&rule=3",
                 CalculationLink{CalcRule::fromEndAndDuration, {}, day(2027, 1, 26), 45}},
        ReadCase{"ruleAndDateAlone", "rule=3&end=2027-01-26",
                 CalculationLink{CalcRule::fromEndAndDuration, {}, day(2027, 1, 26), {}}},
        ReadCase{"percentEncoded", "rule=%32&start=2026%2D12%2d13&days=45",
                 CalculationLink{CalcRule::fromStartAndDuration, day(2026, 12, 13), {}, 45}},
        ReadCase{"calendarEnds", "rule=1&start=0100-01-01&end=9999-12-31",
                 CalculationLink{CalcRule::fromBothDates, day(100, 1, 1), day(9999, 12, 31), {}}},
        ReadCase{"longestDuration", "rule=2&start=0100-01-01&days=3615900",
                 CalculationLink{CalcRule::fromStartAndDuration, day(100, 1, 1), {}, 3615900}}),
    testing::RowName());

INSTANTIATE_TEST_SUITE_P(
    Unreadable, ReadCalculationLinkTest,
    ::testing::Values(ReadCase{"empty", "#", unreadable},
                      ReadCase{"unknownKey", "rule=2&start=2026-12-13&days=45&x=1", unreadable},
                      ReadCase{"repeatedKey", "rule=2&start=2026-12-13&start=2026-12-14", unreadable},
                      ReadCase{"missingRule", "start=2026-12-13&days=45", unreadable},
                      ReadCase{"missingDate", "rule=1&start=2026-12-13", unreadable},
                      ReadCase{"dateTheRuleComputes", "rule=2&start=2026-12-13&end=2027-01-26", unreadable},
                      ReadCase{"daysUnderRule1", "rule=1&start=2026-12-13&end=2027-01-26&days=45", unreadable},
                      ReadCase{"noSuchRule", "rule=4&start=2026-12-13&end=2027-01-26", unreadable},
                      ReadCase{"ruleZero", "rule=0&start=2026-12-13&end=2027-01-26", unreadable},
                      ReadCase{"beforeTheCalendar", "rule=3&end=0099-12-31", unreadable},
                      ReadCase{"afterTheCalendar", "rule=3&end=10000-01-01", unreadable},
                      ReadCase{"noSuchDay", "rule=3&end=2027-02-29", unreadable},
                      ReadCase{"monthThirteen", "rule=3&end=2027-13-01", unreadable},
                      ReadCase{"shortDate", "rule=3&end=2027-1-26", unreadable},
                      ReadCase{"signedDate", "rule=3&end=+027-01-26", unreadable},
                      ReadCase{"daysNotANumber", "rule=2&start=2026-12-13&days=abc", unreadable},
                      ReadCase{"daysEmpty", "rule=2&start=2026-12-13&days=", unreadable},
                      ReadCase{"daysZero", "rule=2&start=2026-12-13&days=0", unreadable},
                      ReadCase{"daysNegative", "rule=2&start=2026-12-13&days=-45", unreadable},
                      ReadCase{"daysFraction", "rule=2&start=2026-12-13&days=4.5", unreadable},
                      ReadCase{"daysBeyondTheCalendar", "rule=2&start=2026-12-13&days=3615901", unreadable},
                      ReadCase{"brokenPercent", "rule=2&start=2026-12-13&days=%E0%A4%A", unreadable},
                      // A link cut short inside an escape (as a chat app may
                      // cut it) keeps a number before the cut.
                      ReadCase{"cutInsideAnEscape", "#rule=2&start=2026-12-13&days=45%2", unreadable},
                      ReadCase{"cutAfterThePercent", "#rule=2&start=2026-12-13&days=45%", unreadable},
                      ReadCase{"percentNotHex", "rule=%ZZ&start=2026-12-13", unreadable},
                      ReadCase{"encodedSeparator", "rule=2%26start=2026-12-13", unreadable},
                      ReadCase{"pairWithoutValue", "rule=2&start&days=45", unreadable},
                      ReadCase{"doubleEquals", "rule==2&start=2026-12-13", unreadable},
                      ReadCase{"trailingAmpersand", "rule=2&start=2026-12-13&", unreadable},
                      ReadCase{"markup", "rule=2&start=<img src=x onerror=alert(1)>", unreadable},
                      ReadCase{"megabyte", "rule=2&start=2026-12-13&days=" + std::string(1 << 20, '4'),
                               unreadable}),
    testing::RowName());

// A link written from a form, opened in a form just started, shows the
// same: rule, dates, both figures and the bold date.
class CalculationLinkRoundTrip : public testing::StartedForm {
protected:
    void expectSameInFreshForm() const
    {
        testing::MemoryForm fresh{today, today};
        ProgramState freshProgram;
        onWindowCreated(fresh, freshProgram);
        EXPECT_EQ(openCalculationFromFragment(fresh, "#" + calculationLinkOf(form)), LinkOutcome::opened);
        for (const CalcRule rule : allRules) {
            EXPECT_EQ(fresh.ruleChecked(rule), form.ruleChecked(rule));
        }
        EXPECT_EQ(fresh.startDate(), form.startDate());
        EXPECT_EQ(fresh.endDate(), form.endDate());
        EXPECT_EQ(fromGbk(fresh.durationText()), fromGbk(form.durationText()));
        EXPECT_EQ(fromGbk(fresh.intervalText()), fromGbk(form.intervalText()));
        EXPECT_EQ(fresh.startDateBold(), form.startDateBold());
        EXPECT_EQ(fresh.endDateBold(), form.endDateBold());
    }

    void typeDurationAndEnter(const char* digits)
    {
        form.focusDurationBox();
        for (const char* c = digits; *c; ++c) {
            form.typeCharacter(*c);
        }
        form.pressKey(enterKeyCode);
    }
};

TEST_F(CalculationLinkRoundTrip, StartAndDurationGiveTheSameCompletion)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    form.pickStartDate(at(2026, 12, 13));
    typeDurationAndEnter("45");
    EXPECT_EQ(calculationLinkOf(form), "rule=2&start=2026-12-13&days=45");
    EXPECT_TRUE(form.endDateBold());
    expectSameInFreshForm();
}

TEST_F(CalculationLinkRoundTrip, EndAndDurationGiveTheSameStart)
{
    form.clickRuleButton(CalcRule::fromEndAndDuration);
    form.pickEndDate(at(2027, 1, 26));
    typeDurationAndEnter("45");
    EXPECT_EQ(calculationLinkOf(form), "rule=3&end=2027-01-26&days=45");
    EXPECT_EQ(form.startDate(), at(2026, 12, 13));
    expectSameInFreshForm();
}

TEST_F(CalculationLinkRoundTrip, BothDatesGiveTheSameFiguresOrTheSameError)
{
    form.clickRuleButton(CalcRule::fromBothDates);
    form.pickStartDate(at(2026, 12, 13));
    form.pickEndDate(at(2027, 1, 26));
    EXPECT_EQ(calculationLinkOf(form), "rule=1&start=2026-12-13&end=2027-01-26");
    expectSameInFreshForm();

    form.pickEndDate(at(2026, 12, 12));
    EXPECT_EQ(fromGbk(form.durationText()), "出错！");
    expectSameInFreshForm();
}

TEST_F(CalculationLinkRoundTrip, DurationNotYetTypedGivesTheRuleAndDateAlone)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    form.pickStartDate(at(2026, 12, 13));
    EXPECT_EQ(calculationLinkOf(form), "rule=2&start=2026-12-13");
    expectSameInFreshForm();
}

TEST_F(CalculationLinkRoundTrip, UnreadableOrMissingLinkLeavesTheStartUpState)
{
    const testing::MemoryForm startedUp = form;
    for (const char* fragment : {"", "#", "#rule=9", "#%E0%A4%A"}) {
        SCOPED_TRACE(fragment);
        const LinkOutcome outcome = openCalculationFromFragment(form, fragment);
        EXPECT_EQ(outcome, *fragment && fragment[1] ? LinkOutcome::unreadable : LinkOutcome::noLink);
        EXPECT_TRUE(form.log().empty()) << "the form was written";
        EXPECT_EQ(calculationLinkOf(form), calculationLinkOf(startedUp));
    }
}

}  // namespace
}  // namespace quendal
