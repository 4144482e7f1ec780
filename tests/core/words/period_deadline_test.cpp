/*
 * Tests periodOutcome, which turns a date input string, a typed count, a unit and a direction into
 * lines of text. When the input is accepted it also returns a Period that rebuilds the same lines,
 * and the found day with the day it was moved to, if any. Good rows check the exact lines, and
 * then rebuild the outcome from the returned Period, as a link would. Bad input must give one
 * line, no Period, an empty sentence and no printout lines. A random round trip checks that
 * counting months or years forward and back returns the start day. The last tests cover
 * periodSentence, periodLinesText and periodPrintoutLines, which format an outcome.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "row_name.h"

#include "calendar/official_calendar.h"
#include "words/period_deadline.h"

namespace quendal {
namespace {

// Builds the exact note the rows expect for years the holiday table lacks, with only the later
// range set; the rows compare whole strings, so the note's wording comes from the same function
// the code uses.
std::string yearsNotCovered(int first, int last)
{
    UncoveredYears years;
    years.after = std::make_pair(first, last);
    return uncoveredYearsNote(years);
}

struct PeriodCase {
    const char* name;
    // Given as "YYYY-MM-DD"; the bad-input rows also pass "" and five-digit years.
    const char* from;   // the date input's value
    const char* count;  // N as typed
    PeriodUnit unit;
    // Every line expected in order; when present, the uncovered-years note is the last one.
    std::vector<std::string> lines;
};

class PeriodResultTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodResultTest, GivesTheLastDayWithItsWeekday)
{
    const PeriodCase& row = GetParam();
    // No direction is passed, and every row here expects counting forward ("之后" or "起").
    const PeriodOutcome outcome = periodOutcome(row.from, row.count, row.unit);
    EXPECT_EQ(outcome.lines, row.lines);
    // ASSERT rather than EXPECT, since the next lines dereference the optional Period.
    ASSERT_TRUE(outcome.period.has_value());
    EXPECT_EQ(outcome.period->unit, row.unit);
    // What a link carries opens the same lines.
    EXPECT_EQ(periodOutcome(*outcome.period).lines, row.lines);
}

// Ends each line that extends a last day onto a working day.
const std::string extendedUnlessAgreed = "；法律另有规定或者当事人另有约定的除外。";

// The start day is not counted. In acrossNationalDay, from Wednesday 9-30, 10-1 to 10-7 are off,
// so 10-8, 10-9, the make-up Saturday 10-10, 10-12 and 10-13 are working days 1 to 5.
INSTANTIATE_TEST_SUITE_P(
    Workdays, PeriodResultTest,
    ::testing::Values(
        PeriodCase{"acrossNationalDay", "2026-09-30", "5", PeriodUnit::workdays,
                   {"2026年9月30日（星期三）之后第 5 个工作日（起算日不计入）：2026年10月13日（星期二）。"}},
        PeriodCase{"acrossLabourDay", "2026-05-04", "5", PeriodUnit::workdays,
                   {"2026年5月4日（星期一）之后第 5 个工作日（起算日不计入）：2026年5月11日（星期一）。"}},
        PeriodCase{"ontoAMakeupSunday", "2025-12-31", "1", PeriodUnit::workdays,
                   {"2025年12月31日（星期三）之后第 1 个工作日（起算日不计入）：2026年1月4日（星期日）。"}},
        // Years the calendar will not cover for long, weekends only: Friday
        // 2100-01-01 is counted.
        PeriodCase{"acrossYearsNotCovered", "2099-12-30", "3", PeriodUnit::workdays,
                   {"2099年12月30日（星期三）之后第 3 个工作日（起算日不计入）：2100年1月4日（星期一）。",
                    yearsNotCovered(2099, 2100)}},
        // Spaces, leading zeros and an input method's full-width digits are a number all the same.
        PeriodCase{"typedLoosely", "2026-05-04", " ０05 ", PeriodUnit::workdays,
                   {"2026年5月4日（星期一）之后第 5 个工作日（起算日不计入）：2026年5月11日（星期一）。"}}),
    testing::RowName());

// The last day is the start plus N days. A second line appears only when that day is a weekend or
// holiday: in onASaturday, 12-13 plus 6 gives Saturday 12-19, which moves to Monday 12-21.
INSTANTIATE_TEST_SUITE_P(
    CalendarDays, PeriodResultTest,
    ::testing::Values(
        PeriodCase{"onAWorkingDay", "2026-12-13", "2", PeriodUnit::calendarDays,
                   {"2026年12月13日（星期日）起 2 日（起算日不计入），期限最后一日为 2026年12月15日（星期二）。"}},
        PeriodCase{"onASaturday", "2026-12-13", "6", PeriodUnit::calendarDays,
                   {"2026年12月13日（星期日）起 6 日（起算日不计入），期限最后一日为 2026年12月19日（星期六）。",
                    "该日是周末，依《民法典》第二百零三条，期限延至其后的第一个工作日 2026年12月21日（星期一）" +
                        extendedUnlessAgreed}},
        PeriodCase{"onAHoliday", "2026-09-30", "5", PeriodUnit::calendarDays,
                   {"2026年9月30日（星期三）起 5 日（起算日不计入），期限最后一日为 2026年10月5日（星期一）。",
                    "该日是法定节假日（国庆节），依《民法典》第二百零三条，期限延至其后的第一个工作日 "
                    "2026年10月8日（星期四）" +
                        extendedUnlessAgreed}},
        // A weekend made a working day is no rest day: the period is not extended.
        PeriodCase{"onAMakeupSunday", "2025-12-31", "4", PeriodUnit::calendarDays,
                   {"2025年12月31日（星期三）起 4 日（起算日不计入），期限最后一日为 2026年1月4日（星期日）。",
                    "该日虽是周末，但按国务院办公厅的安排是元旦的调休上班日，是工作日，期限不顺延。"}},
        // The note names the years from the last day to the one it is extended to.
        PeriodCase{"claimNoticeIntoAYearNotCovered", "2099-12-13", "28", PeriodUnit::calendarDays,
                   {"2099年12月13日（星期日）起 28 日（起算日不计入），期限最后一日为 2100年1月10日（星期日）。",
                    "该日是周末，依《民法典》第二百零三条，期限延至其后的第一个工作日 2100年1月11日（星期一）" +
                        extendedUnlessAgreed,
                    yearsNotCovered(2100, 2100)}},
        PeriodCase{"toTheCalendarsLastDay", "0100-01-01", "3615899", PeriodUnit::calendarDays,
                   {"0100年1月1日（星期五）起 3615899 日（起算日不计入），期限最后一日为 9999年12月31日（星期五）。",
                    yearsNotCovered(9999, 9999)}}),
    testing::RowName());

// Months, years and counting back: the line names the rule used, and the
// days a calendar of them shows are the ones the lines give.
struct DirectedCase {
    // The rows for months, years and counting back, which also check the days a month grid would
    // mark.
    const char* name;
    const char* from;
    const char* count;
    PeriodUnit unit;
    PeriodDirection direction;
    std::vector<std::string> lines;
    // The day the rule reaches, before any move.
    DateParts found;
    // The working day that takes its place, which is the next one forward or the latest one before
    // when counting back; nullopt when found is already a working day.
    std::optional<DateParts> moved;
};

// Builds the day at midnight, so equality with the outcome's days compares the date alone.
DateParts dayOf(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    return DateParts{y, m, d, 0, 0, 0};
}

class DirectedPeriodTest : public ::testing::TestWithParam<DirectedCase> {};

TEST_P(DirectedPeriodTest, GivesTheDayItsRuleFinds)
{
    const DirectedCase& row = GetParam();
    const PeriodOutcome outcome = periodOutcome(row.from, row.count, row.unit, row.direction);
    EXPECT_EQ(outcome.lines, row.lines);
    ASSERT_TRUE(outcome.period.has_value());
    EXPECT_EQ(outcome.period->direction, row.direction);
    ASSERT_TRUE(outcome.days.has_value());
    EXPECT_EQ(outcome.days->found, row.found);
    EXPECT_EQ(outcome.days->moved, row.moved);
    // The rebuilt outcome must give the same lines in the counted-back direction too, so the
    // Period has to carry its direction.
    EXPECT_EQ(periodOutcome(*outcome.period).lines, row.lines);
}

// Short names keep the rows on one screen.
const auto after = PeriodDirection::after;
const auto before = PeriodDirection::before;
// Used when the target month lacks the start's day, as 2026-01-31 plus 1 month falls on 2-28; the
// corresponding-day phrase is used when the day exists.
const std::string monthEnd = "依《民法典》第二百零二条，";
const std::string corresponding = "依《民法典》第二百零二条取对应日，";

// Makeup-day rows add a line saying the period is not extended, so found stays and moved is
// nullopt.
INSTANTIATE_TEST_SUITE_P(
    MonthsAndYears, DirectedPeriodTest,
    ::testing::Values(
        // The Supreme People's Court's own example.
        DirectedCase{"threeMonths", "2014-05-28", "3", PeriodUnit::months, after,
                     {"2014年5月28日（星期三）起 3 个月（起算日不计入），" + corresponding +
                      "期限最后一日为 2014年8月28日（星期四）。"},
                     dayOf(2014, 8, 28), std::nullopt},
        // No 31st in February, never a day in March; a make-up working
        // Saturday is no rest day.
        DirectedCase{"intoAShortMonthOnAMakeupSaturday", "2026-01-31", "1", PeriodUnit::months, after,
                     {"2026年1月31日（星期六）起 1 个月（起算日不计入），" + monthEnd +
                          "2026年2月没有31日，取该月最后一日，期限最后一日为 2026年2月28日（星期六）。",
                      "该日虽是周末，但按国务院办公厅的安排是春节的调休上班日，是工作日，期限不顺延。"},
                     dayOf(2026, 2, 28), std::nullopt},
        DirectedCase{"intoALeapFebruary", "2023-11-30", "3", PeriodUnit::months, after,
                     {"2023年11月30日（星期四）起 3 个月（起算日不计入），" + monthEnd +
                      "2024年2月没有30日，取该月最后一日，期限最后一日为 2024年2月29日（星期四）。"},
                     dayOf(2024, 2, 29), std::nullopt},
        DirectedCase{"defectsLiabilityIntoTheNationalDay", "2024-10-01", "24", PeriodUnit::months, after,
                     {"2024年10月1日（星期二）起 24 个月（起算日不计入），" + corresponding +
                          "期限最后一日为 2026年10月1日（星期四）。",
                      "该日是法定节假日（国庆节），依《民法典》第二百零三条，期限延至其后的第一个工作日 "
                      "2026年10月8日（星期四）" +
                          extendedUnlessAgreed},
                     dayOf(2026, 10, 1), dayOf(2026, 10, 8)},
        DirectedCase{"yearFromALeapDay", "2024-02-29", "1", PeriodUnit::years, after,
                     {"2024年2月29日（星期四）起 1 年（起算日不计入），" + monthEnd +
                      "2025年2月没有29日，取该月最后一日，期限最后一日为 2025年2月28日（星期五）。"},
                     dayOf(2025, 2, 28), std::nullopt},
        DirectedCase{"fourYearsFromALeapDay", "2020-02-29", "4", PeriodUnit::years, after,
                     {"2020年2月29日（星期六）起 4 年（起算日不计入），" + corresponding +
                      "期限最后一日为 2024年2月29日（星期四）。"},
                     dayOf(2024, 2, 29), std::nullopt},
        DirectedCase{"yearsOntoASpringFestivalSunday", "2024-02-15", "2", PeriodUnit::years, after,
                     {"2024年2月15日（星期四）起 2 年（起算日不计入），" + corresponding +
                          "期限最后一日为 2026年2月15日（星期日）。",
                      "该日是法定节假日（春节），依《民法典》第二百零三条，期限延至其后的第一个工作日 "
                      "2026年2月24日（星期二）" +
                          extendedUnlessAgreed},
                     dayOf(2026, 2, 15), dayOf(2026, 2, 24)},
        DirectedCase{"monthsIntoAYearNotCovered", "2099-12-31", "1", PeriodUnit::months, after,
                     {"2099年12月31日（星期四）起 1 个月（起算日不计入），" + corresponding +
                          "期限最后一日为 2100年1月31日（星期日）。",
                      "该日是周末，依《民法典》第二百零三条，期限延至其后的第一个工作日 2100年2月1日（星期一）" +
                          extendedUnlessAgreed,
                      yearsNotCovered(2100, 2100)},
                     dayOf(2100, 1, 31), dayOf(2100, 2, 1)}),
    testing::RowName());

// Going back, a rest day stays as the found day and moved is the latest working day before it. In
// startNoticeIntoTheNationalDay, 10-12 minus 7 is 10-05, a holiday, and the working day before the
// holiday is 9-30.
INSTANTIATE_TEST_SUITE_P(
    CountedBack, DirectedPeriodTest,
    ::testing::Values(
        // Art. 203 does not move a day found backward: the rest day is named,
        // and the last working day before it given.
        DirectedCase{"startNoticeIntoTheNationalDay", "2026-10-12", "7", PeriodUnit::calendarDays, before,
                     {"2026年10月12日（星期一）之前 7 日（向前倒数，起算日不计入），最迟一日为 2026年10月5日（星期一）。",
                      "该日是法定节假日（国庆节）。向前倒数所得之日不依《民法典》第二百零三条顺延；须在工作日办理的，"
                      "最迟的工作日为 2026年9月30日（星期三）。"},
                     dayOf(2026, 10, 5), dayOf(2026, 9, 30)},
        DirectedCase{"workdaysAcrossTheNationalDay", "2026-10-12", "7", PeriodUnit::workdays, before,
                     {"2026年10月12日（星期一）之前第 7 个工作日（向前倒数，起算日不计入）：2026年9月24日（星期四）。"},
                     dayOf(2026, 9, 24), std::nullopt},
        // A make-up working Saturday counts among the working days going back too.
        DirectedCase{"workdayOntoAMakeupSaturday", "2026-10-12", "1", PeriodUnit::workdays, before,
                     {"2026年10月12日（星期一）之前第 1 个工作日（向前倒数，起算日不计入）：2026年10月10日（星期六）。"},
                     dayOf(2026, 10, 10), std::nullopt},
        DirectedCase{"monthBackToAShortMonth", "2026-03-31", "1", PeriodUnit::months, before,
                     {"2026年3月31日（星期二）之前 1 个月（向前倒数，起算日不计入），" + monthEnd +
                          "2026年2月没有31日，取该月最后一日，最迟一日为 2026年2月28日（星期六）。",
                      "该日虽是周末，但按国务院办公厅的安排是春节的调休上班日，是工作日。"},
                     dayOf(2026, 2, 28), std::nullopt},
        DirectedCase{"yearsBackOntoAWeekend", "2026-12-13", "2", PeriodUnit::years, before,
                     {"2026年12月13日（星期日）之前 2 年（向前倒数，起算日不计入），" + corresponding +
                          "最迟一日为 2024年12月13日（星期五）。"},
                     dayOf(2024, 12, 13), std::nullopt},
        DirectedCase{"daysBackOntoAWeekendNotCovered", "2100-01-12", "2", PeriodUnit::calendarDays, before,
                     {"2100年1月12日（星期二）之前 2 日（向前倒数，起算日不计入），最迟一日为 2100年1月10日（星期日）。",
                      "该日是周末。向前倒数所得之日不依《民法典》第二百零三条顺延；须在工作日办理的，"
                      "最迟的工作日为 2100年1月8日（星期五）。",
                      yearsNotCovered(2100, 2100)},
                     dayOf(2100, 1, 10), dayOf(2100, 1, 8)}),
    testing::RowName());

// Counting N months forward and back again gives the 起算日 back wherever
// its day of the month exists in both months (before any rest-day move).
TEST(PeriodMonths, ForwardThenBackReturnsTheDay)
{
    // A fixed seed makes every run draw the same 20000 cases.
    std::mt19937 random(20261213);
    // Years 100 to 9899 leave 100 years of calendar on either side, and 1200 months is 100 years
    // too.
    std::uniform_int_distribution<int> year(100, 9899), month(1, 12), day(1, 31), count(1, 1200);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const DateParts from = dayOf(static_cast<std::uint16_t>(year(random)), static_cast<std::uint16_t>(month(random)),
                                     static_cast<std::uint16_t>(day(random)));
        // Days 29 to 31 are drawn for every month, so impossible dates such as February 30 come
        // up, fail to come back through isoDayParts, and are skipped.
        if (!isoDayParts(isoDay(from))) {
            continue;  // no such day
        }
        // Up to 100 years either way, which 100..9899 leaves room for.
        const PeriodUnit unit = i % 2 == 0 ? PeriodUnit::months : PeriodUnit::years;
        // Years are cut down to 1 to 100 so that both directions stay on the calendar.
        const std::int32_t n = unit == PeriodUnit::months ? count(random) : count(random) % 100 + 1;
        const auto forward = periodOutcome(Period{from, n, unit, after}).days;
        ASSERT_TRUE(forward.has_value()) << isoDay(from) << " + " << n;
        const auto back = periodOutcome(Period{forward->found, n, unit, before}).days;
        ASSERT_TRUE(back.has_value()) << isoDay(forward->found) << " - " << n;
        // An exact return is only expected when the forward step kept the day of the month.
        if (forward->found.day == from.day) {
            EXPECT_EQ(back->found, from) << isoDay(from) << " " << n << (unit == PeriodUnit::months ? " months" : " years");
            ++checked;
        } else {
            // The month had no such day: the last day of the month, and back
            // from it a day no later than the 起算日's in its month.
            EXPECT_LT(forward->found.day, from.day);
            // The forward step clamped to a month end, so going back the day can only shrink. For
            // example, 2026-01-31 plus 1 month gives 2-28, and 1 month back from that gives 1-28.
            EXPECT_LE(back->found.day, from.day);
        }
    }
    // Requires at least half the draws to take the exact branch, so the main check cannot pass by
    // being skipped.
    EXPECT_GT(checked, 10000);
}

// Input that is refused, with the single line it must give.
struct BadInputCase {
    const char* name;
    const char* from;
    const char* count;
    PeriodUnit unit;
    const char* line;
};

class PeriodBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

// A refused input must leave every formatter empty, not only the lines.
TEST_P(PeriodBadInputTest, GivesOneLineAndNoPeriod)
{
    const BadInputCase& row = GetParam();
    const PeriodOutcome outcome = periodOutcome(row.from, row.count, row.unit);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{row.line});
    EXPECT_FALSE(outcome.period.has_value());
    EXPECT_EQ(periodSentence(outcome), "");
    EXPECT_TRUE(periodPrintoutLines(outcome).empty());
}

// The day-count messages; the months and years rows expect 月数 and 年数 in place of 天数.
constexpr const char* notWhole = "天数须为整数，如 28。";
constexpr const char* belowOne = "天数至少为 1。";
constexpr const char* pastTheCalendar = "期限的最后一日在9999年12月31日之后，无法计算。";

// In oneDayTooLong, 3615900 is one more than the 3615899 days from 0100-01-01 to 9999-12-31, so
// the last day falls past the calendar. The hugeFigure row must give the same line rather than
// fail to parse.
INSTANTIATE_TEST_SUITE_P(
    BadInput, PeriodBadInputTest,
    ::testing::Values(
        BadInputCase{"clearedDate", "", "5", PeriodUnit::calendarDays, "请选择起算日。"},
        BadInputCase{"dateBeforeTheCalendar", "0099-12-31", "5", PeriodUnit::calendarDays,
                     "起算日须在0100年1月1日至9999年12月31日之间。"},
        BadInputCase{"dateAfterTheCalendar", "10000-01-01", "5", PeriodUnit::workdays,
                     "起算日须在0100年1月1日至9999年12月31日之间。"},
        BadInputCase{"fraction", "2026-12-13", "4.5", PeriodUnit::calendarDays, notWhole},
        BadInputCase{"withUnit", "2026-12-13", "28天", PeriodUnit::calendarDays, notWhole},
        BadInputCase{"exponent", "2026-12-13", "1e3", PeriodUnit::workdays, notWhole},
        BadInputCase{"minusAlone", "2026-12-13", "-", PeriodUnit::workdays, notWhole},
        BadInputCase{"spaceInside", "2026-12-13", "2 8", PeriodUnit::workdays, notWhole},
        BadInputCase{"zero", "2026-12-13", "0", PeriodUnit::calendarDays, belowOne},
        BadInputCase{"zeros", "2026-12-13", "000", PeriodUnit::workdays, belowOne},
        BadInputCase{"negative", "2026-12-13", "-3", PeriodUnit::workdays, belowOne},
        BadInputCase{"dayAfterTheCalendar", "9999-12-31", "1", PeriodUnit::calendarDays, pastTheCalendar},
        BadInputCase{"workdayAfterTheCalendar", "9999-12-31", "1", PeriodUnit::workdays, pastTheCalendar},
        BadInputCase{"oneDayTooLong", "0100-01-01", "3615900", PeriodUnit::calendarDays, pastTheCalendar},
        BadInputCase{"hugeFigure", "2026-12-13", "99999999999999999999999", PeriodUnit::workdays,
                     pastTheCalendar},
        BadInputCase{"monthsNotWhole", "2026-12-13", "1.5", PeriodUnit::months, "月数须为整数，如 6。"},
        BadInputCase{"yearsBelowOne", "2026-12-13", "0", PeriodUnit::years, "年数至少为 1。"},
        BadInputCase{"monthAfterTheCalendar", "9999-12-01", "1", PeriodUnit::months, pastTheCalendar},
        BadInputCase{"yearAfterTheCalendar", "9999-01-01", "1", PeriodUnit::years, pastTheCalendar},
        // A figure past the calendar is past it in every unit: a 32-bit
        // cast of 2^32 + 1 or 2^32 + 28 would give a short period instead.
        BadInputCase{"twoToThe32PlusOneDays", "2026-12-13", "4294967297", PeriodUnit::calendarDays, pastTheCalendar},
        BadInputCase{"twoToThe32PlusOneWorkdays", "2026-12-13", "4294967297", PeriodUnit::workdays, pastTheCalendar},
        BadInputCase{"twoToThe32Plus28Months", "2026-12-13", "4294967324", PeriodUnit::months, pastTheCalendar},
        BadInputCase{"twoToThe32Plus28Years", "2026-12-13", "4294967324", PeriodUnit::years, pastTheCalendar}),
    testing::RowName());

// Input that counts back past the first day of the calendar.
struct BackBadCase {
    const char* name;
    const char* from;
    const char* count;
    PeriodUnit unit;
};

class PeriodBeforeTheCalendarTest : public ::testing::TestWithParam<BackBadCase> {};

// Direction before is passed, so every row here counts back; all units share the one message.
TEST_P(PeriodBeforeTheCalendarTest, SaysSoInOneLine)
{
    const BackBadCase& row = GetParam();
    const PeriodOutcome outcome = periodOutcome(row.from, row.count, row.unit, before);
    // No found day either, since it would lie before the calendar.
    EXPECT_EQ(outcome.lines, std::vector<std::string>{"所求之日在0100年1月1日之前，无法计算。"});
    EXPECT_FALSE(outcome.period.has_value());
    EXPECT_FALSE(outcome.days.has_value());
}

// For example, 0100-01-31 minus 1 month would land in December of year 99.
INSTANTIATE_TEST_SUITE_P(
    BadInput, PeriodBeforeTheCalendarTest,
    ::testing::Values(BackBadCase{"dayBeforeTheFirst", "0100-01-01", "1", PeriodUnit::calendarDays},
                      BackBadCase{"workdayBeforeTheFirst", "0100-01-01", "1", PeriodUnit::workdays},
                      BackBadCase{"monthBeforeTheFirst", "0100-01-31", "1", PeriodUnit::months},
                      BackBadCase{"yearBeforeTheFirst", "0100-12-31", "1", PeriodUnit::years},
                      BackBadCase{"twoToThe32PlusOneDays", "2026-12-13", "4294967297", PeriodUnit::calendarDays},
                      BackBadCase{"twoToThe32PlusOneWorkdays", "2026-12-13", "4294967297", PeriodUnit::workdays},
                      BackBadCase{"twoToThe32Plus28Months", "2026-12-13", "4294967324", PeriodUnit::months},
                      BackBadCase{"twoToThe32Plus28Years", "2026-12-13", "4294967324", PeriodUnit::years}),
    testing::RowName());

// An empty or blank count gives no line at all, rather than a refusal.
TEST(PeriodOutcome, AsksNothingBeforeADayCountIsTyped)
{
    for (const char* count : {"", "  "}) {
        const PeriodOutcome outcome = periodOutcome("2026-12-13", count, PeriodUnit::calendarDays);
        EXPECT_TRUE(outcome.lines.empty()) << '"' << count << '"';
        EXPECT_FALSE(outcome.period.has_value());
    }
}

// The sentence is the caption "期限计算：" with the lines run together and no separator.
TEST(PeriodSentence, RunsTheLinesTogetherAfterACaption)
{
    EXPECT_EQ(periodSentence(periodOutcome("2026-12-13", "6", PeriodUnit::calendarDays)),
              "期限计算：2026年12月13日（星期日）起 6 日（起算日不计入），期限最后一日为 2026年12月19日（星期六）。"
              "该日是周末，依《民法典》第二百零三条，期限延至其后的第一个工作日 2026年12月21日（星期一）" +
                  extendedUnlessAgreed);
    const std::string note = yearsNotCovered(2099, 2100);
    const std::string sentence = periodSentence(periodOutcome("2099-12-30", "3", PeriodUnit::workdays));
    // The uncovered-years note must be part of the sentence too.
    EXPECT_NE(sentence.find(note), std::string::npos) << sentence;
    // The full stop takes three bytes in UTF-8, so the last three bytes are compared.
    EXPECT_EQ(sentence.compare(sentence.size() - 3, 3, "。"), 0) << sentence;
}

// Lines are joined by the separator given, with none at the end.
TEST(PeriodLinesText, PutsEachLineOnALineOfItsOwn)
{
    const PeriodOutcome moved = periodOutcome("2026-12-13", "6", PeriodUnit::calendarDays);
    ASSERT_EQ(moved.lines.size(), 2u);
    EXPECT_EQ(periodLinesText(moved, "\r\n"), moved.lines[0] + "\r\n" + moved.lines[1]);
    const PeriodOutcome refused = periodOutcome("2026-12-13", "x", PeriodUnit::calendarDays);
    ASSERT_EQ(refused.lines.size(), 1u);
    EXPECT_EQ(periodLinesText(refused, "\n"), refused.lines[0]);
    // No lines give "", with no separator.
    EXPECT_EQ(periodLinesText(periodOutcome("2026-12-13", "", PeriodUnit::calendarDays), "\n"), "");
}

// The printout holds one PrintoutLine with the caption apart and the result line as its text.
TEST(PeriodPrintout, IsOneLineUnderItsCaption)
{
    const PeriodOutcome outcome = periodOutcome("2026-09-30", "5", PeriodUnit::workdays);
    EXPECT_EQ(periodPrintoutLines(outcome),
              (std::vector<PrintoutLine>{
                  {"期限计算", "2026年9月30日（星期三）之后第 5 个工作日（起算日不计入）：2026年10月13日（星期二）。"}}));
}

}  // namespace
}  // namespace quendal
