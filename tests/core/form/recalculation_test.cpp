/*
 * Checks recalculate and the pickers and labels that run it under three rules. Rule 1 derives
 * interval and duration from both dates, rule 2 sets the end from the start plus the interval, and
 * rule 3 sets the start from the end minus the interval. Each test starts from the StartedForm
 * fixture and inspects box values, bold marks and the write log. Edge cases cover fractional
 * spans, rounding across powers of two, an end before the start, the calendar's ends and pickers
 * that start later than the calendar.
 */
#include <cmath>

#include "form_fixture.h"
#include "row_name.h"

#include "text/number_text.h"
#include "form/recalculation.h"
#include "form/rule_selection.h"

namespace quendal::testing {
namespace {

using Recalculation = StartedForm;

TEST_F(Recalculation, StartUpShowsTwentyNineAndThirty)
{
    EXPECT_EQ(form.startDate(), today);
    // The end is 29 days after the start, so the interval reads 29 and the duration, counting both
    // ends, reads 30.
    EXPECT_EQ(form.endDate(), at(2027, 1, 9));
    EXPECT_EQ(form.intervalText(), "29");
    EXPECT_EQ(form.durationText(), "30");
    EXPECT_TRUE(form.ruleChecked(CalcRule::fromBothDates));
    EXPECT_FALSE(form.ruleChecked(CalcRule::fromStartAndDuration));
    EXPECT_FALSE(form.ruleChecked(CalcRule::fromEndAndDuration));
    EXPECT_FALSE(form.startDateBold());
    EXPECT_FALSE(form.endDateBold());
    EXPECT_EQ(form.durationInputMode(), InputMode::readOnly);
}

TEST_F(Recalculation, RuleOneWritesIntervalThenDurationWhichRewritesTheInterval)
{
    // Picking a date runs the recalculation. The log shows the duration write rewriting the
    // interval.
    form.pickEndDate(at(2027, 2, 1));
    const std::vector<std::string> expected{"startDateBold=0", "endDateBold=0", "intervalText=52",
                                            "durationText=53", "intervalText=52"};
    EXPECT_EQ(form.log(), expected);
}

struct SpanCase {
    const char* name;
    double endMinusStart;
    const char* interval;
    const char* duration;
};

class RuleOneSpan : public StartedForm, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(RuleOneSpan, TruncatesTheSpanBeforeTestingIt)
{
    form.pickEndDate(today + GetParam().endMinusStart);
    EXPECT_EQ(form.intervalText(), GetParam().interval);
    EXPECT_EQ(form.durationText(), GetParam().duration);
}

// fractionalAhead truncates 29.6 to 29 days. fractionalBehind truncates −0.4 toward zero, giving
// 0, so it is not treated as an end before the start: it shows 0 and 1 rather than the error text.
INSTANTIATE_TEST_SUITE_P(Table, RuleOneSpan,
                         ::testing::Values(SpanCase{"sameDay", 0.0, "0", "1"},
                                           SpanCase{"fractionalAhead", 29.6, "29", "30"},
                                           SpanCase{"fractionalBehind", -0.4, "0", "1"}),
                         ::quendal::testing::RowName());

// Across a power of two the two fractions are rounded differently and the
// raw difference falls just short of a whole number of days.
TEST_F(Recalculation, SpanAcrossAPowerOfTwoKeepsEveryDay)
{
    for (const int year : {1720, 1905, 1944, 2617, 7641}) {
        for (std::uint16_t month = 1; month <= 12; ++month) {
            // The time 15:04:07 gives both dates a fractional part, so the subtraction has
            // rounding to lose in every year and month tried.
            const DateValue start =
                dateFromParts({static_cast<std::uint16_t>(year), month, 1, 15, 4, 7}).value();
            form.pickStartDate(start);
            form.pickEndDate(addDays(start, 29));
            ASSERT_EQ(form.intervalText(), "29") << year << '-' << month;
            ASSERT_EQ(form.durationText(), "30") << year << '-' << month;
        }
    }
}

TEST_F(Recalculation, CompletionBeforeStartShowsTheErrorAndStops)
{
    form.setRuleChecked(CalcRule::fromStartAndDuration, true);  // would run if not stopped
    form.clearLog();
    // One day before the start: both text boxes get the error text, and the picked end date is
    // kept.
    form.pickEndDate(addDays(today, -1));
    EXPECT_EQ(form.durationText(), errorText());
    EXPECT_EQ(form.intervalText(), errorText());
    EXPECT_EQ(form.endDate(), addDays(today, -1));
    // The log has no second interval write and no rule-2 date change, so the error path returns
    // before anything else runs.
    const std::vector<std::string> expected{"startDateBold=0", "endDateBold=0", "durationText=" + errorText(),
                                            "intervalText=" + errorText()};
    EXPECT_EQ(form.log(), expected);
}

TEST_F(Recalculation, MaximumSpanStaysAPlainInteger)
{
    form.pickStartDate(dateFromParts({100, 1, 1, 0, 0, 0}).value());
    form.pickEndDate(dateFromParts({9999, 12, 31, 0, 0, 0}).value());
    // 100-01-01 to 9999-12-31 spans 3615899 days, and the text must show that as plain digits.
    EXPECT_EQ(form.intervalText(), "3615899");
    EXPECT_EQ(form.durationText(), "3615900");
}

TEST_F(Recalculation, RuleTwoAddsTheIntervalToTheStartInBold)
{
    // Pressing the label switches to rule 2, and the duration box ends up empty, as the last check
    // shows.
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    form.setIntervalText("44");
    form.pickStartDate(at(2026, 12, 1));  // any user change recomputes
    // 1 December plus 44 days is 14 January. The computed end is bold and the start is not.
    EXPECT_EQ(form.endDate(), at(2027, 1, 14));
    EXPECT_TRUE(form.endDateBold());
    EXPECT_FALSE(form.startDateBold());
    EXPECT_EQ(form.durationText(), "");
}

TEST_F(Recalculation, RuleTwoReplacesAUserChangedCompletionDate)
{
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    form.setIntervalText("10");
    form.pickEndDate(at(2030, 1, 1));
    // The picked 2030 end is overwritten: ten days after the fixture's start date gives 21
    // December 2026.
    EXPECT_EQ(form.endDate(), at(2026, 12, 21));
}

TEST_F(Recalculation, RuleThreeSubtractsTheIntervalFromTheCompletionInBold)
{
    form.pressRuleLabel(CalcRule::fromEndAndDuration);
    form.setIntervalText("44");
    form.pickEndDate(at(2027, 1, 14));
    // 14 January minus 44 days is 1 December, which is marked bold as the computed box.
    EXPECT_EQ(form.startDate(), at(2026, 12, 1));
    EXPECT_TRUE(form.startDateBold());
    EXPECT_FALSE(form.endDateBold());
}

TEST_F(Recalculation, AnIntervalWithoutANumberCountsAsZeroDays)
{
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    form.pickEndDate(at(2030, 5, 5));
    // After the rule switch the interval holds no number, so zero days are added and the end
    // equals the start.
    EXPECT_EQ(form.endDate(), today);
    EXPECT_TRUE(form.endDateBold());
}

struct OffCalendarCase {
    const char* name;
    CalcRule rule;
    std::uint16_t year;
    std::uint16_t month;
    std::uint16_t day;
    const char* interval;
};

class ComputedDateOffTheCalendar : public StartedForm,
                                   public ::testing::WithParamInterface<OffCalendarCase> {};

// The box refuses such a date and keeps its old one, which must then not be
// presented as computed.
TEST_P(ComputedDateOffTheCalendar, IsNeitherShownNorMarkedBold)
{
    const OffCalendarCase& c = GetParam();
    form.pressRuleLabel(c.rule);
    // Sets the known date for the rule: the start under rule 2, the end under rule 3.
    const DateValue known = dateFromParts({c.year, c.month, c.day, 0, 0, 0}).value();
    if (c.rule == CalcRule::fromStartAndDuration) {
        form.pickStartDate(known);
    } else {
        form.pickEndDate(known);
    }
    // Read after the pick, so it holds the value the computed box must keep when its new date is
    // refused.
    const DateValue before = c.rule == CalcRule::fromStartAndDuration ? form.endDate() : form.startDate();
    form.setIntervalText(c.interval);
    recalculate(form);
    EXPECT_EQ(c.rule == CalcRule::fromStartAndDuration ? form.endDate() : form.startDate(), before);
    EXPECT_FALSE(form.startDateBold());
    EXPECT_FALSE(form.endDateBold());
    // The interval text stays as it was set; a refused date does not rewrite it.
    EXPECT_EQ(form.intervalText(), c.interval);
}

// pastTheEnd goes one day past 9999-12-31, and beforeTheStart one day before 100-01-01. The two
// far cases move about 2^31 days from 2026, far beyond either end.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputedDateOffTheCalendar,
    ::testing::Values(
        OffCalendarCase{"pastTheEnd", CalcRule::fromStartAndDuration, 9999, 12, 31, "1"},
        OffCalendarCase{"farPastTheEnd", CalcRule::fromStartAndDuration, 2026, 1, 1, "2147483647"},
        OffCalendarCase{"beforeTheStart", CalcRule::fromEndAndDuration, 100, 1, 1, "1"},
        OffCalendarCase{"farBeforeTheStart", CalcRule::fromEndAndDuration, 2026, 1, 1, "2147483646"}),
    ::quendal::testing::RowName());

struct PickerCase {
    const char* name;
    CalcRule rule;
    DateParts reached;  // the day the typed duration reaches
    bool taken;
};

class ComputedDateAndALaterPicker : public StartedForm, public ::testing::WithParamInterface<PickerCase> {};

// Some platforms' pickers start later than the calendar. A computed date
// such a box refuses leaves the old date there, which must not be marked
// bold as if it were the computed one; the picker's own first day is taken.
TEST_P(ComputedDateAndALaterPicker, IsBoldOnlyWhereTheBoxTookIt)
{
    const PickerCase& c = GetParam();
    // The pickers start at 1601-01-01 here, while the calendar starts at 100-01-01.
    form.startPickersAt(dateFromParts({1601, 1, 1, 0, 0, 0}).value());
    form.pressRuleLabel(c.rule);
    const bool forward = c.rule == CalcRule::fromStartAndDuration;
    const DateValue known = forward ? form.startDate() : form.endDate();
    // The target carries the time of day 15:04:07, so a date the box takes can compare equal to
    // it.
    const DateValue target = dateFromParts({c.reached.year, c.reached.month, c.reached.day, 15, 4, 7}).value();
    // Rounding removes any difference in time of day between the known date and the target,
    // leaving whole days. Under rule 3 the interval is the negated span, which is positive because
    // the target is earlier. ruleTwoNegativeBeforeThePicker gives rule 2 a negative interval so
    // that it moves backwards.
    const double span = std::round(toLinearDays(target) - toLinearDays(known));
    const DateValue before = forward ? form.endDate() : form.startDate();
    form.setIntervalText(integerToText(static_cast<std::int32_t>(forward ? span : -span)));
    recalculate(form);

    const DateValue computedBox = forward ? form.endDate() : form.startDate();
    EXPECT_EQ(computedBox, c.taken ? target : before);
    // The computed box is bold only where it took the date, and the other box is never bold.
    EXPECT_EQ(forward ? form.endDateBold() : form.startDateBold(), c.taken);
    EXPECT_FALSE(forward ? form.startDateBold() : form.endDateBold());
}

// Only the picker's own first day, 1601-01-01, is taken. 1500-06-01 and the calendar's first day,
// 100-01-01, both fall before the picker's range.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputedDateAndALaterPicker,
    ::testing::Values(PickerCase{"ruleThreeBeforeThePicker", CalcRule::fromEndAndDuration, {1500, 6, 1, 0, 0, 0}, false},
                      PickerCase{"ruleThreeToTheCalendarsFirstDay", CalcRule::fromEndAndDuration, {100, 1, 1, 0, 0, 0}, false},
                      PickerCase{"ruleTwoNegativeBeforeThePicker", CalcRule::fromStartAndDuration, {1500, 6, 1, 0, 0, 0}, false},
                      PickerCase{"ruleThreeToThePickersFirstDay", CalcRule::fromEndAndDuration, {1601, 1, 1, 0, 0, 0}, true}),
    ::quendal::testing::RowName());

TEST_F(Recalculation, ComputedDateAtTheRangeEndsIsShownBold)
{
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    form.pickStartDate(dateFromParts({9999, 12, 30, 0, 0, 0}).value());
    form.setIntervalText("1");
    recalculate(form);
    // 9999-12-30 plus one day is exactly maxDateValue, which the box accepts and shows bold; the
    // same holds for minDateValue at the other end.
    EXPECT_EQ(form.endDate(), maxDateValue);
    EXPECT_TRUE(form.endDateBold());

    form.pressRuleLabel(CalcRule::fromEndAndDuration);
    form.pickEndDate(dateFromParts({100, 1, 2, 0, 0, 0}).value());
    form.setIntervalText("1");
    recalculate(form);
    EXPECT_EQ(form.startDate(), minDateValue);
    EXPECT_TRUE(form.startDateBold());
}

// The boxes hold the time of day of start-up. Moving onto or from the
// first day of the calendar must keep it: a date that lost it would make
// every later span under rule 1 one day short.
TEST_F(Recalculation, TheFirstDayKeepsTheTimeOfDayBothWays)
{
    const DateValue firstAfternoon = dateFromParts({100, 1, 1, 15, 30, 20}).value();
    form.pressRuleLabel(CalcRule::fromStartAndDuration);
    form.pickStartDate(firstAfternoon);
    form.setIntervalText("29");
    recalculate(form);
    // Under rule 2, 1 January 100 at 15:30:20 plus 29 days gives 30 January at the same time.
    EXPECT_EQ(partsFromDate(form.endDate()), (DateParts{100, 1, 30, 15, 30, 20}));
    EXPECT_TRUE(form.endDateBold());

    form.pressRuleLabel(CalcRule::fromEndAndDuration);
    // Under rule 3, picking the start recomputes it from the end, 100-01-30 15:30:20, minus 29
    // days. The picked December date is therefore replaced by firstAfternoon.
    form.pickStartDate(dateFromParts({2026, 12, 13, 15, 30, 20}).value());
    form.setIntervalText("29");
    recalculate(form);
    EXPECT_EQ(form.startDate(), firstAfternoon);
    EXPECT_TRUE(form.startDateBold());
}

}  // namespace
}  // namespace quendal::testing
