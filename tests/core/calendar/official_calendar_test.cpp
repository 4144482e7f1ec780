#include <gtest/gtest.h>

#include "row_name.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/date_value.h"
#include "calendar/official_calendar.h"

namespace quendal {
namespace {

constexpr DateParts day(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    return {y, m, d, 0, 0, 0};
}

// Day numbers (DateValue's whole days) and back, for walking and sampling.
std::int32_t number(const DateParts& parts)
{
    const auto value = dateFromParts(parts);
    EXPECT_TRUE(value.has_value()) << isoDay(parts);
    return static_cast<std::int32_t>(value.value_or(0.0));
}

DateParts fromNumber(std::int32_t n)
{
    const auto parts = partsFromDate(static_cast<DateValue>(n));
    EXPECT_TRUE(parts.has_value()) << n;
    return parts.value_or(DateParts{});
}

const std::int32_t firstDay = number(day(100, 1, 1));
const std::int32_t lastDay = number(day(9999, 12, 31));

bool isWorked(DayKind kind)
{
    return kind == DayKind::workday || kind == DayKind::makeupWorkday;
}

// Dates and names below are those of the State Council's notices for each
// year (and of the 2015 anniversary's, the 2019 Labour Day change and the
// 2020 Spring Festival extension).
struct NamedDayCase {
    const char* name;
    DateParts day;
    DayKind kind;
    const char* holiday;
    bool covered;
};

class NamedDayTest : public ::testing::TestWithParam<NamedDayCase> {};

TEST_P(NamedDayTest, HasTheNoticesStatus)
{
    const NamedDayCase& row = GetParam();
    const auto status = officialDayStatus(row.day);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->kind, row.kind);
    EXPECT_EQ(status->holiday, row.holiday);
    EXPECT_EQ(status->yearCovered, row.covered);
}

constexpr const char* victoryDay = "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日";

INSTANTIATE_TEST_SUITE_P(
    Table, NamedDayTest,
    ::testing::Values(
        NamedDayCase{"makeupSaturday", day(2024, 10, 12), DayKind::makeupWorkday, "国庆节", true},
        NamedDayCase{"springFestivalThursday", day(2024, 2, 15), DayKind::statutoryHoliday, "春节", true},
        NamedDayCase{"victoryDay", day(2015, 9, 3), DayKind::statutoryHoliday, victoryDay, true},
        NamedDayCase{"victoryDaySaturdayOff", day(2015, 9, 5), DayKind::statutoryHoliday, victoryDay, true},
        NamedDayCase{"victoryDaySundayWorked", day(2015, 9, 6), DayKind::makeupWorkday, victoryDay, true},
        NamedDayCase{"extensionFriday", day(2020, 1, 31), DayKind::statutoryHoliday, "春节", true},
        NamedDayCase{"extensionSaturdayNoLongerWorked", day(2020, 2, 1), DayKind::statutoryHoliday, "春节", true},
        NamedDayCase{"extensionSunday", day(2020, 2, 2), DayKind::statutoryHoliday, "春节", true},
        NamedDayCase{"afterExtension", day(2020, 2, 3), DayKind::workday, "", true},
        NamedDayCase{"labourDayChangeSaturdayOff", day(2019, 5, 4), DayKind::statutoryHoliday, "劳动节", true},
        NamedDayCase{"labourDayChangeSundayWorked", day(2019, 5, 5), DayKind::makeupWorkday, "劳动节", true},
        NamedDayCase{"newYearMakeupInPreviousYear", day(2005, 12, 31), DayKind::makeupWorkday, "元旦", true},
        NamedDayCase{"sundayWorked2013", day(2013, 4, 7), DayKind::makeupWorkday, "清明节", true},
        NamedDayCase{"weekendBesideHolidayStaysWeekend", day(2024, 6, 8), DayKind::weekend, "", true},
        NamedDayCase{"weekendBeforeMondayInLieu", day(2016, 4, 30), DayKind::weekend, "", true},
        NamedDayCase{"sundayInsideRange", day(2011, 6, 5), DayKind::statutoryHoliday, "端午节", true},
        NamedDayCase{"combinedPeriod", day(2025, 10, 6), DayKind::statutoryHoliday, "国庆节、中秋节", true},
        NamedDayCase{"timeOfDayIgnored", {2020, 2, 1, 23, 59, 59}, DayKind::statutoryHoliday, "春节", true},
        NamedDayCase{"uncoveredFriday", day(2100, 1, 1), DayKind::workday, "", false},
        NamedDayCase{"uncoveredWednesdayBefore", day(2003, 10, 1), DayKind::workday, "", false},
        NamedDayCase{"firstDay", day(100, 1, 1), DayKind::workday, "", false},
        NamedDayCase{"lastDayFriday", day(9999, 12, 31), DayKind::workday, "", false}),
    ::quendal::testing::RowName());

// Where Mid-Autumn falls beside National Day, the notice gives the run of
// days off and its make-up days one item with one heading: every day of it
// carries that name, in the notice's order, never a mix of the two.
struct CombinedPeriodCase {
    const char* name;
    DateParts firstDayOff;
    DateParts lastDayOff;
    std::vector<DateParts> makeupDays;
    const char* holiday;
};

class CombinedPeriodTest : public ::testing::TestWithParam<CombinedPeriodCase> {};

TEST_P(CombinedPeriodTest, EveryDayCarriesTheItemsName)
{
    const CombinedPeriodCase& row = GetParam();
    for (std::int32_t n = number(row.firstDayOff); n <= number(row.lastDayOff); ++n) {
        const auto status = officialDayStatus(fromNumber(n));
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->kind, DayKind::statutoryHoliday) << isoDay(fromNumber(n));
        EXPECT_EQ(status->holiday, std::string_view{row.holiday}) << isoDay(fromNumber(n));
    }
    for (const DateParts& makeup : row.makeupDays) {
        const auto status = officialDayStatus(makeup);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->kind, DayKind::makeupWorkday) << isoDay(makeup);
        EXPECT_EQ(status->holiday, std::string_view{row.holiday}) << isoDay(makeup);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CombinedPeriodTest,
    ::testing::Values(
        CombinedPeriodCase{"year2009", day(2009, 10, 1), day(2009, 10, 8), {day(2009, 9, 27), day(2009, 10, 10)},
                           "国庆节、中秋节"},
        CombinedPeriodCase{"year2012", day(2012, 9, 30), day(2012, 10, 7), {day(2012, 9, 29)}, "中秋节、国庆节"},
        CombinedPeriodCase{"year2017", day(2017, 10, 1), day(2017, 10, 8), {day(2017, 9, 30)}, "中秋节、国庆节"},
        CombinedPeriodCase{"year2020", day(2020, 10, 1), day(2020, 10, 8), {day(2020, 9, 27), day(2020, 10, 10)},
                           "国庆节、中秋节"},
        CombinedPeriodCase{"year2023", day(2023, 9, 29), day(2023, 10, 6), {day(2023, 10, 7), day(2023, 10, 8)},
                           "中秋节、国庆节"},
        CombinedPeriodCase{"year2025", day(2025, 10, 1), day(2025, 10, 8), {day(2025, 9, 28), day(2025, 10, 11)},
                           "国庆节、中秋节"}),
    ::quendal::testing::RowName());

TEST(OfficialCalendarTest, KnowsItsYears)
{
    EXPECT_EQ(firstCoveredYear(), 2004);
    EXPECT_GE(lastCoveredYear(), 2026);
    EXPECT_EQ(coveredYearsText(), "工作日按国务院办公厅每年发布的节假日安排计算，已收录 2004—" +
                                      std::to_string(lastCoveredYear()) + " 年。");
}

struct SpanCase {
    const char* name;
    DateParts first;
    DateParts last;
    std::int32_t workdays;
    UncoveredYears uncovered;
};

class SpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanTest, CountsTheWorkingDays)
{
    const SpanCase& row = GetParam();
    const auto count = workdaysInSpan(row.first, row.last);
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->workdays, row.workdays);
    EXPECT_EQ(count->uncovered.before, row.uncovered.before);
    EXPECT_EQ(count->uncovered.after, row.uncovered.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpanTest,
    ::testing::Values(
        SpanCase{"year2026", day(2026, 1, 1), day(2026, 12, 31), 248, {}},
        // 2005-12-31 worked; 2006-01-01 to 03 off; 04 a Wednesday.
        SpanCase{"acrossYearEndWithMakeup", day(2005, 12, 30), day(2006, 1, 4), 3, {}},
        // The weekend before 2024-01-01 stays a weekend; 01-02 is worked.
        SpanCase{"acrossYearEndWithHoliday", day(2023, 12, 30), day(2024, 1, 2), 1, {}},
        SpanCase{"oneDayOff", day(2020, 2, 1), day(2020, 2, 1), 0, {}},
        SpanCase{"oneDayWorked", day(2019, 5, 5), day(2019, 5, 5), 1, {}},
        SpanCase{"lastBeforeFirst", day(2026, 5, 2), day(2026, 5, 1), 0, {}},
        // Weekends only across a new year the table will not reach for long:
        // Friday 2100-01-01 is counted.
        SpanCase{"acrossUncoveredYears", day(2099, 12, 28), day(2100, 1, 8), 10, {std::nullopt, {{2099, 2100}}}},
        SpanCase{"beforeTheTable", day(2003, 12, 1), day(2003, 12, 31), 23, {{{2003, 2003}}, std::nullopt}}),
    ::quendal::testing::RowName());

// The count the functions must agree with: one day at a time.
std::int32_t walkedWorkdays(std::int32_t first, std::int32_t last)
{
    std::int32_t count = 0;
    for (std::int32_t n = first; n <= last; ++n) {
        count += isWorked(officialDayStatus(fromNumber(n))->kind) ? 1 : 0;
    }
    return count;
}

TEST(OfficialCalendarTest, DecadeIsTheSumOfItsYearsAndOfItsDays)
{
    std::int32_t years = 0;
    for (std::uint16_t y = 2010; y <= 2019; ++y) {
        years += workdaysInSpan(day(y, 1, 1), day(y, 12, 31))->workdays;
    }
    const std::int32_t decade = workdaysInSpan(day(2010, 1, 1), day(2019, 12, 31))->workdays;
    EXPECT_EQ(decade, years);
    EXPECT_EQ(decade, walkedWorkdays(number(day(2010, 1, 1)), number(day(2019, 12, 31))));
}

// Every day from before the table to after it: the count from the first day
// and the N-th working day after the day before it match a day-by-day walk.
TEST(OfficialCalendarTest, MatchesADayByDayWalkAcrossTheCoveredYears)
{
    const std::int32_t start = number(day(static_cast<std::uint16_t>(firstCoveredYear() - 1), 12, 1));
    const std::int32_t end = number(day(static_cast<std::uint16_t>(lastCoveredYear() + 1), 1, 31));
    const DateParts before = fromNumber(start - 1);
    std::int32_t walked = 0;
    for (std::int32_t n = start; n <= end; ++n) {
        const DateParts today = fromNumber(n);
        const bool worked = isWorked(officialDayStatus(today)->kind);
        walked += worked ? 1 : 0;
        ASSERT_EQ(workdaysInSpan(fromNumber(start), today)->workdays, walked) << isoDay(today);
        if (worked) {
            ASSERT_EQ(nthWorkdayAfter(before, walked)->day, today) << isoDay(today);
        }
    }
    // Back from the day after the walk: the N-th working day before it is
    // the N-th worked day counted from the end.
    const DateParts after = fromNumber(end + 1);
    std::int32_t walkedBack = 0;
    for (std::int32_t n = end; n >= start; --n) {
        const DateParts today = fromNumber(n);
        if (isWorked(officialDayStatus(today)->kind)) {
            ++walkedBack;
            ASSERT_EQ(nthWorkdayBefore(after, walkedBack)->day, today) << isoDay(today);
        }
    }
}

// A span or a count from the last covered year names the next year alone,
// whichever year the table ends on.
TEST(OfficialCalendarTest, NamesOnlyTheYearPastTheTable)
{
    const auto covered = static_cast<std::uint16_t>(lastCoveredYear());
    const auto next = static_cast<std::uint16_t>(covered + 1);
    const std::pair<int, int> nextAlone{next, next};
    const auto count = workdaysInSpan(day(covered, 12, 1), day(next, 1, 31));
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->uncovered.before, std::nullopt);
    EXPECT_EQ(count->uncovered.after, nextAlone);
    // Five working days after the last covered day lie in January.
    const auto fifth = nthWorkdayAfter(day(covered, 12, 31), 5);
    ASSERT_TRUE(fifth.has_value());
    EXPECT_EQ(fifth->day.year, next);
    EXPECT_EQ(fifth->uncovered.before, std::nullopt);
    EXPECT_EQ(fifth->uncovered.after, nextAlone);
}

struct NthCase {
    const char* name;
    DateParts from;
    std::int32_t n;
    DateParts expected;
    UncoveredYears uncovered;
};

class NthWorkdayTest : public ::testing::TestWithParam<NthCase> {};

TEST_P(NthWorkdayTest, FindsTheDay)
{
    const NthCase& row = GetParam();
    const auto result = nthWorkdayAfter(row.from, row.n);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(isoDay(result->day), isoDay(row.expected));
    EXPECT_EQ(result->day.hour, 0);
    EXPECT_EQ(result->uncovered.before, row.uncovered.before);
    EXPECT_EQ(result->uncovered.after, row.uncovered.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NthWorkdayTest,
    ::testing::Values(
        NthCase{"acrossNationalDay", day(2026, 9, 30), 5, day(2026, 10, 13), {}},
        NthCase{"afterLabourDay", day(2026, 5, 4), 5, day(2026, 5, 11), {}},
        NthCase{"acrossNewYear", day(2025, 12, 31), 1, day(2026, 1, 4), {}},
        NthCase{"fromAnEveningTime", {2025, 12, 31, 18, 30, 0}, 1, day(2026, 1, 4), {}},
        // Only the span after `from` is named: 2100, not 2099.
        NthCase{"intoUncoveredYear", day(2099, 12, 31), 1, day(2100, 1, 1), {std::nullopt, {{2100, 2100}}}},
        NthCase{"beforeTheTable", day(1999, 12, 31), 1, day(2000, 1, 3), {{{2000, 2000}}, std::nullopt}},
        NthCase{"lastDayOfTheCalendar", day(9999, 12, 30), 1, day(9999, 12, 31), {std::nullopt, {{9999, 9999}}}}),
    ::quendal::testing::RowName());

TEST(OfficialCalendarTest, RefusesDaysOffTheCalendarAndCountsBelowOne)
{
    const DateParts offCalendar[] = {day(99, 12, 31), day(10000, 1, 1), day(2026, 2, 29), day(2026, 13, 1),
                                     day(2026, 0, 1), day(2026, 4, 31)};
    for (const DateParts& bad : offCalendar) {
        EXPECT_FALSE(officialDayStatus(bad).has_value()) << isoDay(bad);
        EXPECT_FALSE(workdaysInSpan(bad, day(2026, 1, 1)).has_value()) << isoDay(bad);
        EXPECT_FALSE(workdaysInSpan(day(2026, 1, 1), bad).has_value()) << isoDay(bad);
        EXPECT_FALSE(nthWorkdayAfter(bad, 1).has_value()) << isoDay(bad);
    }
    EXPECT_FALSE(nthWorkdayAfter(day(2026, 1, 1), 0).has_value());
    EXPECT_FALSE(nthWorkdayAfter(day(2026, 1, 1), -1).has_value());
    EXPECT_FALSE(nthWorkdayAfter(day(2026, 1, 1), std::numeric_limits<std::int32_t>::min()).has_value());
    EXPECT_FALSE(nthWorkdayAfter(day(9999, 12, 31), 1).has_value());
    EXPECT_FALSE(nthWorkdayAfter(day(9999, 12, 30), 2).has_value());
    EXPECT_FALSE(nthWorkdayAfter(day(100, 1, 1), std::numeric_limits<std::int32_t>::max()).has_value());
    for (const DateParts& bad : offCalendar) {
        EXPECT_FALSE(nthWorkdayBefore(bad, 1).has_value()) << isoDay(bad);
    }
    EXPECT_FALSE(nthWorkdayBefore(day(2026, 1, 1), 0).has_value());
    EXPECT_FALSE(nthWorkdayBefore(day(2026, 1, 1), std::numeric_limits<std::int32_t>::min()).has_value());
    EXPECT_FALSE(nthWorkdayBefore(day(100, 1, 1), 1).has_value());
    EXPECT_FALSE(nthWorkdayBefore(day(100, 1, 4), 3).has_value());  // Fri 1st and Mon 4th: one working day before
    EXPECT_EQ(nthWorkdayBefore(day(100, 1, 4), 1)->day, day(100, 1, 1));
    EXPECT_FALSE(nthWorkdayBefore(day(9999, 12, 31), std::numeric_limits<std::int32_t>::max()).has_value());
}

TEST(OfficialCalendarTest, WholeCalendarReportsBothSides)
{
    const auto count = workdaysInSpan(day(100, 1, 1), day(9999, 12, 31));
    ASSERT_TRUE(count.has_value());
    EXPECT_GT(count->workdays, 0);
    EXPECT_LE(count->workdays, lastDay - firstDay + 1);
    EXPECT_EQ(count->uncovered.before, std::make_pair(100, firstCoveredYear() - 1));
    EXPECT_EQ(count->uncovered.after, std::make_pair(lastCoveredYear() + 1, 9999));
    // 9999-12-31, a Friday, is the last working day of the calendar.
    const auto afterFirst = workdaysInSpan(day(100, 1, 2), day(9999, 12, 31));
    const auto last = nthWorkdayAfter(day(100, 1, 1), afterFirst->workdays);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(isoDay(last->day), "9999-12-31");
}

// std::mt19937's output is the same on every standard library; the
// distributions are not, so spans are drawn from it directly.
class RandomSpans {
public:
    std::int32_t dayOnCalendar()
    {
        return firstDay + static_cast<std::int32_t>(engine_() % static_cast<std::uint32_t>(lastDay - firstDay + 1));
    }

private:
    std::mt19937 engine_{20261213u};
};

TEST(OfficialCalendarTest, CountOverASpanIsTheSumOverAnySplit)
{
    RandomSpans random;
    for (int i = 0; i < 5000; ++i) {
        std::int32_t a = random.dayOnCalendar();
        std::int32_t b = random.dayOnCalendar();
        if (b < a) {
            std::swap(a, b);
        }
        const auto offset = static_cast<std::uint32_t>(random.dayOnCalendar() - firstDay);
        const std::int32_t split = a + static_cast<std::int32_t>(offset % static_cast<std::uint32_t>(b - a + 1));
        const auto whole = workdaysInSpan(fromNumber(a), fromNumber(b));
        const auto left = workdaysInSpan(fromNumber(a), fromNumber(split));
        ASSERT_TRUE(whole && left);
        std::int32_t right = 0;
        if (split < b) {
            right = workdaysInSpan(fromNumber(split + 1), fromNumber(b))->workdays;
        }
        ASSERT_EQ(whole->workdays, left->workdays + right)
            << isoDay(fromNumber(a)) << " " << isoDay(fromNumber(split)) << " " << isoDay(fromNumber(b));
    }
}

TEST(OfficialCalendarTest, NthWorkdayAfterIsTheDayThatManyWorkingDaysAway)
{
    RandomSpans random;
    int checked = 0;
    while (checked < 5000) {
        std::int32_t d = random.dayOnCalendar();
        std::int32_t e = random.dayOnCalendar();
        if (e < d) {
            std::swap(d, e);
        }
        const DateParts end = fromNumber(e);
        if (e == d || !isWorked(officialDayStatus(end)->kind)) {
            continue;
        }
        const std::int32_t n = workdaysInSpan(fromNumber(d + 1), end)->workdays;
        const auto result = nthWorkdayAfter(fromNumber(d), n);
        ASSERT_TRUE(result.has_value()) << isoDay(fromNumber(d)) << " + " << n;
        ASSERT_EQ(isoDay(result->day), isoDay(end)) << isoDay(fromNumber(d)) << " + " << n;
        ++checked;
    }
}

struct NoteCase {
    const char* name;
    UncoveredYears years;
    const char* note;
};

class NoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteTest, NamesTheYears)
{
    EXPECT_EQ(uncoveredYearsNote(GetParam().years), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoteTest,
    ::testing::Values(
        NoteCase{"none", {}, ""},
        NoteCase{"oneYearAfter", {std::nullopt, {{2027, 2027}}}, "2027 年的节假日安排尚未收录：只扣除了周末"},
        NoteCase{"yearsAfter", {std::nullopt, {{2027, 2030}}}, "2027—2030 年的节假日安排尚未收录：只扣除了周末"},
        NoteCase{"yearsBefore", {{{1990, 2003}}, std::nullopt}, "1990—2003 年的节假日安排未收录：只扣除了周末"},
        NoteCase{"bothSides",
                 {{{100, 2003}}, {{2027, 9999}}},
                 "100—2003 年的节假日安排未收录，2027—9999 年的尚未收录：只扣除了周末"}),
    ::quendal::testing::RowName());

}  // namespace
}  // namespace quendal
