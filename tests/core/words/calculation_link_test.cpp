/*
 * Covers the page link that carries a calculation, and optionally a period, as key=value pairs
 * after '#'. Two tables check readPageLink: the readable rows give the exact PageLink parsed, the
 * unreadable rows show which deviations make the whole link rejected. A round-trip fixture fills a
 * form through its rules, writes the link with pageLinkOf, opens it in a freshly created form and
 * compares everything the user sees there. The last tests show that a link holding only a period,
 * or nothing readable, leaves a just-started form unwritten.
 */
#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"
#include "row_name.h"

#include "words/calculation_link.h"
#include "form/duration_entry.h"
#include "form/rule_selection.h"

namespace quendal {
namespace {

DateParts day(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    // A date with its three remaining fields zero, the shape the parsed links are compared
    // against.
    return {y, m, d, 0, 0, 0};
}

struct ReadCase {
    const char* name;
    std::string fragment;
    // Empty when the whole fragment must be rejected.
    std::optional<PageLink> expected;
};

class ReadPageLinkTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPageLinkTest, ReadsExactlyTheLinksItWrites)
{
    const ReadCase& row = GetParam();
    EXPECT_EQ(readPageLink(row.fragment), row.expected);
}

// Empty optional for the unreadable rows, named so the table reads plainly.
const std::optional<PageLink> unreadable;

PageLink calculation(const CalculationLink& link)
{
    // A page link with a calculation and no period.
    return PageLink{link, std::nullopt};
}

// The leading '#' may be left out, keys come in any order, and percent escapes in the values are
// decoded in either hex case. Rule one takes start and end, rule two start and days, rule three
// end and days, and days may be absent. Years run from 0100 to 9999, and 0100-01-01 to 9999-12-31
// counted with both ends is 9900 × 365 + 2400 leap days = 3615900, the longest duration. The
// period keys from, n and unit come all together, with or without a calculation, and dir defaults
// to after.
INSTANTIATE_TEST_SUITE_P(
    Readable, ReadPageLinkTest,
    ::testing::Values(
        ReadCase{"bothDates", "#rule=1&start=2026-12-13&end=2027-01-26",
                 calculation(CalculationLink{CalcRule::fromBothDates, day(2026, 12, 13), day(2027, 1, 26), {}})},
        ReadCase{"startAndDaysWithoutHash", "rule=2&start=2026-12-13&days=45",
                 calculation(CalculationLink{CalcRule::fromStartAndDuration, day(2026, 12, 13), {}, 45})},
        ReadCase{"keysInAnyOrder", "days=45&end=2027-01-26&rule=3",
                 calculation(CalculationLink{CalcRule::fromEndAndDuration, {}, day(2027, 1, 26), 45})},
        ReadCase{"ruleAndDateAlone", "rule=3&end=2027-01-26",
                 calculation(CalculationLink{CalcRule::fromEndAndDuration, {}, day(2027, 1, 26), {}})},
        ReadCase{"percentEncoded", "rule=%32&start=2026%2D12%2d13&days=45",
                 calculation(CalculationLink{CalcRule::fromStartAndDuration, day(2026, 12, 13), {}, 45})},
        ReadCase{"calendarEnds", "rule=1&start=0100-01-01&end=9999-12-31",
                 calculation(CalculationLink{CalcRule::fromBothDates, day(100, 1, 1), day(9999, 12, 31), {}})},
        ReadCase{"longestDuration", "rule=2&start=0100-01-01&days=3615900",
                 calculation(CalculationLink{CalcRule::fromStartAndDuration, day(100, 1, 1), {}, 3615900})},
        ReadCase{"periodAlone", "#from=2026-09-30&n=5&unit=workday",
                 PageLink{{}, Period{day(2026, 9, 30), 5, PeriodUnit::workdays}}},
        ReadCase{"periodBesideCalculation", "rule=2&start=2026-12-13&days=45&from=2026-12-13&n=28&unit=day",
                 PageLink{CalculationLink{CalcRule::fromStartAndDuration, day(2026, 12, 13), {}, 45},
                          Period{day(2026, 12, 13), 28, PeriodUnit::calendarDays}}},
        ReadCase{"periodKeysAmongTheCalculations", "unit=day&rule=3&n=1&end=2027-01-26&from=0100-01-01",
                 PageLink{CalculationLink{CalcRule::fromEndAndDuration, {}, day(2027, 1, 26), {}},
                          Period{day(100, 1, 1), 1, PeriodUnit::calendarDays}}},
        ReadCase{"periodPercentEncoded", "from=2026%2D09%2D30&n=%35&unit=%77orkday",
                 PageLink{{}, Period{day(2026, 9, 30), 5, PeriodUnit::workdays}}},
        ReadCase{"longestPeriod", "from=0100-01-01&n=3615899&unit=day",
                 PageLink{{}, Period{day(100, 1, 1), 3615899, PeriodUnit::calendarDays}}},
        ReadCase{"months", "from=2026-01-31&n=1&unit=month",
                 PageLink{{}, Period{day(2026, 1, 31), 1, PeriodUnit::months}}},
        ReadCase{"yearsBack", "from=2024-02-29&n=2&unit=year&dir=before",
                 PageLink{{}, Period{day(2024, 2, 29), 2, PeriodUnit::years, PeriodDirection::before}}},
        ReadCase{"forwardSaidOutright", "dir=after&from=2026-10-12&n=7&unit=day",
                 PageLink{{}, Period{day(2026, 10, 12), 7, PeriodUnit::calendarDays}}},
        ReadCase{"workdaysBackBesideCalculation", "rule=1&start=2026-12-13&end=2027-01-26&from=2026-10-12&n=7&"
                                                  "unit=workday&dir=before",
                 PageLink{CalculationLink{CalcRule::fromBothDates, day(2026, 12, 13), day(2027, 1, 26), {}},
                          Period{day(2026, 10, 12), 7, PeriodUnit::workdays, PeriodDirection::before}}}),
    testing::RowName());

// Any single fault rejects the whole link: unknown or repeated keys, a rule outside 1 to 3 or a
// value it does not take, a date not in the form YYYY-MM-DD within 0100 to 9999 or not a real day,
// a count that is not plain positive digits or that runs past the calendar, broken or non-hex
// escapes, an escaped '&', empty or valueless pairs, units and directions not spelt exactly in
// lower case, and period keys without all of from, n and unit. An escaped '+' is refused like a
// plain one, so checks run on decoded values.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, ReadPageLinkTest,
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
                      ReadCase{"periodWithoutUnit", "from=2026-09-30&n=5", unreadable},
                      ReadCase{"periodWithoutCount", "from=2026-09-30&unit=day", unreadable},
                      ReadCase{"periodWithoutDay", "rule=1&start=2026-12-13&end=2027-01-26&n=5&unit=day",
                               unreadable},
                      ReadCase{"noSuchUnit", "from=2026-09-30&n=5&unit=week", unreadable},
                      ReadCase{"unitPlural", "from=2026-09-30&n=5&unit=months", unreadable},
                      ReadCase{"noSuchDirection", "from=2026-09-30&n=5&unit=day&dir=back", unreadable},
                      ReadCase{"directionEmpty", "from=2026-09-30&n=5&unit=day&dir=", unreadable},
                      ReadCase{"directionInCapitals", "from=2026-09-30&n=5&unit=day&dir=Before", unreadable},
                      ReadCase{"directionRepeated", "from=2026-09-30&n=5&unit=day&dir=before&dir=before",
                               unreadable},
                      ReadCase{"directionWithoutPeriod", "rule=1&start=2026-12-13&end=2027-01-26&dir=before",
                               unreadable},
                      ReadCase{"countWithPlus", "from=2026-09-30&n=+5&unit=day", unreadable},
                      ReadCase{"countWithEscapedPlus", "from=2026-09-30&n=%2B5&unit=workday", unreadable},
                      ReadCase{"unitInCapitals", "from=2026-09-30&n=5&unit=Day", unreadable},
                      ReadCase{"periodZero", "from=2026-09-30&n=0&unit=day", unreadable},
                      ReadCase{"periodNegative", "from=2026-09-30&n=-5&unit=day", unreadable},
                      ReadCase{"periodFraction", "from=2026-09-30&n=2.5&unit=workday", unreadable},
                      ReadCase{"periodNotANumber", "from=2026-09-30&n=five&unit=day", unreadable},
                      ReadCase{"periodBeyondTheCalendar", "from=0100-01-01&n=3615900&unit=day", unreadable},
                      ReadCase{"periodFromNoSuchDay", "from=2027-02-29&n=5&unit=day", unreadable},
                      ReadCase{"periodFromOffTheCalendar", "from=0099-12-31&n=5&unit=day", unreadable},
                      ReadCase{"periodKeyRepeated", "from=2026-09-30&n=5&n=6&unit=day", unreadable},
                      ReadCase{"periodBesideBrokenCalculation", "rule=2&from=2026-09-30&n=5&unit=day", unreadable},
                      ReadCase{"megabyte", "rule=2&start=2026-12-13&days=" + std::string(1 << 20, '4'),
                               unreadable}),
    testing::RowName());

// A link written from a form, opened in a form just started, shows the
// same: rule, dates, both figures and the bold date, and hands back the
// period written beside them.
class CalculationLinkRoundTrip : public testing::StartedForm {
protected:
    // Builds a second form on today with its own program state, runs the start-up step a new
    // window gets, then opens the link written from the fixture's form and compares the rule, both
    // dates, both figures and both bold marks.
    void expectSameInFreshForm(const std::optional<Period>& period = std::nullopt) const
    {
        testing::MemoryForm fresh{today, today};
        ProgramState freshProgram;
        onWindowCreated(fresh, freshProgram);
        // pageLinkOf writes the pairs without '#', while openPageLink is handed the whole
        // fragment, so the '#' is put in front here.
        const OpenedLink opened = openPageLink(fresh, "#" + pageLinkOf(form, period));
        EXPECT_EQ(opened.outcome, LinkOutcome::opened);
        // The period is not shown in the form; openPageLink only hands it back to its caller.
        EXPECT_EQ(opened.period, period);
        for (const CalcRule rule : allRules) {
            EXPECT_EQ(fresh.ruleChecked(rule), form.ruleChecked(rule));
        }
        EXPECT_EQ(fresh.startDate(), form.startDate());
        EXPECT_EQ(fresh.endDate(), form.endDate());
        // The figures are compared after fromGbk so that a mismatch is printed as readable
        // characters.
        EXPECT_EQ(fromGbk(fresh.durationText()), fromGbk(form.durationText()));
        EXPECT_EQ(fromGbk(fresh.intervalText()), fromGbk(form.intervalText()));
        EXPECT_EQ(fresh.startDateBold(), form.startDateBold());
        EXPECT_EQ(fresh.endDateBold(), form.endDateBold());
    }

    void typeDurationAndEnter(const char* digits)
    {
        // Typing goes through the duration box, so it is focused first; the Enter key then runs
        // the calculation for the checked rule.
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
    // Rule two writes only start and days; the end is left out because the fresh form recomputes
    // it, and it must arrive at the same bold end date.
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
    // 2027-01-26 back 45 days counted with both ends gives 2026-12-13: December 13 to 31 is 19
    // days and January 1 to 26 is 26, together 45.
    EXPECT_EQ(form.startDate(), at(2026, 12, 13));
    expectSameInFreshForm();
}

TEST_F(CalculationLinkRoundTrip, BothDatesGiveTheSameFiguresOrTheSameError)
{
    form.clickRuleButton(CalcRule::fromBothDates);
    form.pickStartDate(at(2026, 12, 13));
    form.pickEndDate(at(2027, 1, 26));
    // Rule one writes both dates and no days, since both figures follow from the dates.
    EXPECT_EQ(calculationLinkOf(form), "rule=1&start=2026-12-13&end=2027-01-26");
    expectSameInFreshForm();

    // An end before the start puts the error text in the form; the link still carries the two
    // dates and the fresh form must show the same error.
    form.pickEndDate(at(2026, 12, 12));
    EXPECT_EQ(fromGbk(form.durationText()), "出错！");
    expectSameInFreshForm();
}

TEST_F(CalculationLinkRoundTrip, DurationNotYetTypedGivesTheRuleAndDateAlone)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    form.pickStartDate(at(2026, 12, 13));
    // With nothing typed, days is left out, which the reader accepts as rule and date alone.
    EXPECT_EQ(calculationLinkOf(form), "rule=2&start=2026-12-13");
    expectSameInFreshForm();
}

TEST_F(CalculationLinkRoundTrip, PeriodTravelsBesideTheCalculation)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    form.pickStartDate(at(2026, 12, 13));
    typeDurationAndEnter("45");
    const Period period{day(2026, 9, 30), 5, PeriodUnit::workdays};
    EXPECT_EQ(pageLinkOf(form, period), "rule=2&start=2026-12-13&days=45&from=2026-09-30&n=5&unit=workday");
    expectSameInFreshForm(period);
    // 3615899 days from 0100-01-01 reaches 9999-12-31, the last day the reader accepts; one more
    // day is refused in the unreadable table.
    expectSameInFreshForm(Period{day(100, 1, 1), 3615899, PeriodUnit::calendarDays});
    // Months back from a 31st and years from a leap day must travel unchanged; only the fields of
    // the period are compared, not where it lands.
    const Period monthsBack{day(2026, 3, 31), 18, PeriodUnit::months, PeriodDirection::before};
    EXPECT_EQ(pageLinkOf(form, monthsBack),
              "rule=2&start=2026-12-13&days=45&from=2026-03-31&n=18&unit=month&dir=before");
    expectSameInFreshForm(monthsBack);
    expectSameInFreshForm(Period{day(2024, 2, 29), 5, PeriodUnit::years});
    // Without a period the page link is just the calculation link.
    EXPECT_EQ(pageLinkOf(form, std::nullopt), calculationLinkOf(form));
}

TEST_F(CalculationLinkRoundTrip, PeriodAloneLeavesTheStartUpForm)
{
    // A link holding only a period is opened and its period handed back, while the form is not
    // written at all, as the empty log shows.
    const OpenedLink opened = openPageLink(form, "#from=2026-05-04&n=5&unit=day");
    EXPECT_EQ(opened.outcome, LinkOutcome::opened);
    EXPECT_EQ(opened.period, (Period{day(2026, 5, 4), 5, PeriodUnit::calendarDays}));
    EXPECT_TRUE(form.log().empty()) << "the form was written";
}

TEST_F(CalculationLinkRoundTrip, UnreadableOrMissingLinkLeavesTheStartUpState)
{
    // A copy of the started form, so its link can be compared after each attempt.
    const testing::MemoryForm startedUp = form;
    for (const char* fragment : {"", "#", "#rule=9", "#%E0%A4%A", "#rule=1&start=2026-12-13&end=2027-01-26&n=5"}) {
        SCOPED_TRACE(fragment);
        const OpenedLink opened = openPageLink(form, fragment);
        // An empty fragment or a lone '#' counts as no link; anything longer that does not read is
        // unreadable, including an n key beside a good calculation, which takes the calculation
        // down with it.
        EXPECT_EQ(opened.outcome, *fragment && fragment[1] ? LinkOutcome::unreadable : LinkOutcome::noLink);
        EXPECT_EQ(opened.period, std::nullopt);
        EXPECT_TRUE(form.log().empty()) << "the form was written";
        EXPECT_EQ(calculationLinkOf(form), calculationLinkOf(startedUp));
    }
}

}  // namespace
}  // namespace quendal
