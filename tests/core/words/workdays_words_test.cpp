/*
 * Tests the working-day count over a date span and the line the form shows beside a result.
 * spanWorkdays counts working days with both ends included, removing holidays and adding make-up
 * workdays, and carries a note for years the calendar lacks. workdaysAmount and workdaysPhrase
 * turn that count into text. workdaysLine and formWorkdays read a MemoryForm whose day boxes hold
 * GBK text, and the rows expect a line only when those boxes show the figures the dates produce.
 */
#include <gtest/gtest.h>

#include "calendar_date.h"
#include "memory_form.h"
#include "row_name.h"

#include <string>

#include "words/workdays_words.h"

namespace quendal {
namespace {

using quendal::testing::date;

// Years the calendar will not cover for long, so the yearly update leaves
// these counts alone.
constexpr const char* uncoveredNote = "2099—2100 年的节假日安排尚未收录：只扣除了周末";

// Counts taken from 国务院办公厅关于2026年部分节假日安排的通知: 2026-01-01 to
// 01-03 and 10-01 to 10-07 off, 2026-01-04 and 10-10 worked.
struct SpanCase {
    const char* name;
    DateValue start;
    DateValue end;
    std::int32_t count;
    // Empty for covered years; otherwise the uncovered-years note, which workdaysAmount appends in
    // full-width brackets after the count.
    const char* note;
    const char* amount;
};

class SpanWorkdaysTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanWorkdaysTest, CountsTheWorkingDaysWithBothEndsAndSaysWhatItDoesNotKnow)
{
    const SpanCase& row = GetParam();
    const auto days = spanWorkdays(row.start, row.end);
    ASSERT_TRUE(days.has_value());
    EXPECT_EQ(days->count, row.count);
    EXPECT_EQ(days->uncoveredNote, row.note);
    EXPECT_EQ(workdaysAmount(*days), row.amount);
    // The phrase is the amount behind a fixed prefix, so any note ends up in the phrase too.
    EXPECT_EQ(workdaysPhrase(*days), std::string("其中工作日 ") + row.amount);
}

// Worked example: 2026-09-28 (Monday) to 10-09 spans 12 days; 10-01 to 10-07 are off, leaving
// 09-28 to 09-30 and 10-08 to 10-09, which makes 5.
INSTANTIATE_TEST_SUITE_P(
    Spans, SpanWorkdaysTest,
    ::testing::Values(
        SpanCase{"nationalDayInside", date(2026, 9, 28), date(2026, 10, 9), 5, "", "5 天"},
        SpanCase{"acrossYearEndWithMakeupSunday", date(2025, 12, 29), date(2026, 1, 9), 9, "", "9 天"},
        SpanCase{"makeupSaturdayAlone", date(2026, 10, 10), date(2026, 10, 10), 1, "", "1 天"},
        SpanCase{"holidayAlone", date(2026, 10, 1), date(2026, 10, 1), 0, "", "0 天"},
        // The start's later time of day does not make a one-day span empty.
        SpanCase{"sameDayEarlierTime", date(2026, 10, 9, 20), date(2026, 10, 9, 8), 1, "", "1 天"},
        SpanCase{"acrossUncoveredYears", date(2099, 12, 28), date(2100, 1, 8), 10, uncoveredNote,
                 "10 天（2099—2100 年的节假日安排尚未收录：只扣除了周末）"}),
    ::quendal::testing::RowName());

TEST(SpanWorkdaysErrors, GiveNoCountForABackwardSpanOrADayOffTheCalendar)
{
    // The end falls on the day before the start, so this span is refused, while a reversed time on
    // the same day still counts as one day.
    EXPECT_FALSE(spanWorkdays(date(2026, 10, 9), date(2026, 10, 8, 23)).has_value());
    EXPECT_FALSE(spanWorkdays(date(2026, 10, 9), maxDateValue + 1.0).has_value());
    EXPECT_FALSE(spanWorkdays(minDateValue - 1.0, date(2026, 10, 9)).has_value());
}

// What the form shows decides: a line only for a result.
struct FormCase {
    const char* name;
    DateValue start;
    DateValue end;
    const char* durationText;  // UTF-8
    const char* intervalText;
    const char* line;
};

class WorkdaysLineTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(WorkdaysLineTest, StandsOnlyBesideAResult)
{
    const FormCase& row = GetParam();
    testing::MemoryForm form{row.start, row.end};
    // The boxes hold GBK text, so the UTF-8 rows are converted before they are set.
    form.setDurationText(toGbk(row.durationText));
    form.setIntervalText(toGbk(row.intervalText));
    EXPECT_EQ(workdaysLine(form), row.line);
    // Every row expects formWorkdays to give a value exactly when the line is not empty.
    EXPECT_EQ(formWorkdays(form).has_value(), *row.line != '\0');
}

// 12 and 11 are what these dates give: 12 days counting both ends, and one fewer between them.
INSTANTIATE_TEST_SUITE_P(
    Results, WorkdaysLineTest,
    ::testing::Values(FormCase{"covered", date(2026, 9, 28), date(2026, 10, 9), "12", "11", "工期 12 天，其中工作日 5 天"},
                      FormCase{"uncovered", date(2099, 12, 28), date(2100, 1, 8), "12", "11",
                               "工期 12 天，其中工作日 10 天（2099—2100 年的节假日安排尚未收录：只扣除了周末）"}),
    ::quendal::testing::RowName());

// Each row departs from a computed result in one way: error text, figures off by one, an interval
// that disagrees, a leading zero, emptied boxes, or negative figures.
INSTANTIATE_TEST_SUITE_P(
    NoResult, WorkdaysLineTest,
    ::testing::Values(FormCase{"error", date(2026, 10, 9), date(2026, 9, 28), "出错！", "出错！", ""},
                      FormCase{"typedNotComputed", date(2026, 9, 28), date(2026, 10, 9), "13", "12", ""},
                      FormCase{"intervalDisagrees", date(2026, 9, 28), date(2026, 10, 9), "12", "10", ""},
                      FormCase{"leadingZero", date(2026, 9, 28), date(2026, 10, 9), "012", "11", ""},
                      FormCase{"emptied", date(2026, 9, 28), date(2026, 10, 9), "", "", ""},
                      // A typed negative figure that the dates happen to match.
                      FormCase{"backwardFigures", date(2026, 10, 9), date(2026, 10, 4), "-4", "-5", ""}),
    ::quendal::testing::RowName());

}  // namespace
}  // namespace quendal
