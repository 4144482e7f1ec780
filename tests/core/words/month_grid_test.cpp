#include <gtest/gtest.h>

#include "row_name.h"

#include <map>
#include <string>
#include <vector>

#include "calendar/months.h"
#include "words/month_grid.h"

namespace quendal {
namespace {

DateParts day(std::uint16_t y, std::uint16_t m, std::uint16_t d)
{
    return {y, m, d, 0, 0, 0};
}

// A period that turns on no day of the months drawn below.
const PeriodDays elsewhere{day(2030, 6, 10), day(2030, 6, 20), std::nullopt};

// One week as a line: each cell its day, mark and holiday name, "." when empty.
std::vector<std::string> picture(const MonthGrid& grid)
{
    std::vector<std::string> lines;
    for (const auto& week : grid.weeks) {
        std::string line;
        for (const GridDay& cell : week) {
            line += line.empty() ? "" : " ";
            line += cell.day == 0 ? "." : std::to_string(cell.day) + cell.markText + cell.holiday;
        }
        lines.push_back(line);
    }
    return lines;
}

// Days off and make-up days as 国务院办公厅 notices set them, read from the
// committed table: 2026 元旦 1月1日至3日 off, 1月4日 worked; 春节 2月15日至23日
// off, 2月14日 and 28日 worked; 国庆节 10月1日至7日 off, 10月10日 worked;
// 2025 春节 1月28日至2月4日 off, 2月8日 worked.
struct PictureCase {
    const char* name;
    int year;
    int month;
    std::vector<std::string> weeks;
};

class MonthPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(MonthPictureTest, MarksTheDaysOffAndMakeupDaysAndNamesEachPeriodOnce)
{
    const PictureCase& row = GetParam();
    const MonthGrid grid = monthGrid(row.year, row.month, elsewhere);
    EXPECT_EQ(grid.year, row.year);
    EXPECT_EQ(grid.month, row.month);
    EXPECT_EQ(picture(grid), row.weeks);
}

// One week a line, Monday first, as a calendar shows them.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Months, MonthPictureTest,
    ::testing::Values(
        PictureCase{"springFestival2026", 2026, 2, {
            ". . . . . . 1",
            "2 3 4 5 6 7 8",
            "9 10 11 12 13 14班 15休春节",
            "16休 17休 18休 19休 20休 21休 22休",
            "23休 24 25 26 27 28班 ."}},
        PictureCase{"nationalDay2026", 2026, 10, {
            ". . . 1休国庆节 2休 3休 4休",
            "5休 6休 7休 8 9 10班 11",
            "12 13 14 15 16 17 18",
            "19 20 21 22 23 24 25",
            "26 27 28 29 30 31 ."}},
        PictureCase{"newYearWithMakeupSunday2026", 2026, 1, {
            ". . . 1休元旦 2休 3休 4班",
            "5 6 7 8 9 10 11",
            "12 13 14 15 16 17 18",
            "19 20 21 22 23 24 25",
            "26 27 28 29 30 31 ."}},
        // The period began in January: its name stands there, not again on 2月1日.
        PictureCase{"periodFromTheMonthBefore2025", 2025, 2, {
            ". . . . . 1休 2休",
            "3休 4休 5 6 7 8班 9",
            "10 11 12 13 14 15 16",
            "17 18 19 20 21 22 23",
            "24 25 26 27 28 . ."}},
        PictureCase{"uncoveredYear2099", 2099, 2, {
            ". . . . . . 1",
            "2 3 4 5 6 7 8",
            "9 10 11 12 13 14 15",
            "16 17 18 19 20 21 22",
            "23 24 25 26 27 28 ."}}),
    ::quendal::testing::RowName());
// clang-format on

// The label's parts that are a mark must be the mark alone: "休" never
// stands inside another word (调休, 休息日) for a reader to take as one.
void expectMarksStandAlone(const std::string& label)
{
    std::size_t start = 0;
    while (start <= label.size()) {
        const std::size_t end = std::min(label.find("，", start), label.size());
        const std::string part = label.substr(start, end - start);
        if (part.find("休") != std::string::npos || part.find("班") != std::string::npos) {
            EXPECT_TRUE(part == "休" || part == "班") << label;
        }
        start = end + std::string("，").size();
    }
}

// Every month the table covers, the months around it and the calendar's ends.
std::vector<std::pair<int, int>> checkedMonths()
{
    std::vector<std::pair<int, int>> months{{100, 1}, {1899, 12}, {1900, 2}, {2000, 2}, {9999, 12}};
    for (int year = 2003; year <= 2027; ++year) {
        for (int month = 1; month <= 12; ++month) {
            months.emplace_back(year, month);
        }
    }
    return months;
}

TEST(MonthGridShape, HoldsEachDayOnceUnderItsWeekdayWithEmptyCellsAround)
{
    for (const auto& [year, month] : checkedMonths()) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
        const MonthGrid grid = monthGrid(year, month, elsewhere);
        ASSERT_GE(grid.weeks.size(), 4u);
        ASSERT_LE(grid.weeks.size(), 6u);
        int expected = 0;  // the day the next filled cell must hold; 0 before the 1st
        for (std::size_t week = 0; week < grid.weeks.size(); ++week) {
            for (std::size_t column = 0; column < 7; ++column) {
                const GridDay& cell = grid.weeks[week][column];
                const bool inMonth = expected > 0 ? expected <= daysInMonth(year, month) : cell.day == 1;
                if (!inMonth) {
                    EXPECT_EQ(cell.day, 0);
                    EXPECT_FALSE(cell.weekend);
                    EXPECT_EQ(cell.mark, DayMark::none);
                    EXPECT_TRUE(cell.markText.empty() && cell.holiday.empty() && cell.role.empty() &&
                                cell.label.empty());
                    continue;
                }
                expected = expected == 0 ? 1 : expected;
                EXPECT_EQ(cell.day, expected);
                EXPECT_EQ(cell.weekend, column >= 5);
                const std::string heading = std::to_string(month) + "月" + std::to_string(expected) + "日，" +
                                            gridWeekdayNames()[column];
                EXPECT_EQ(cell.label.substr(0, heading.size()), heading);
                EXPECT_EQ(cell.markText, cell.mark == DayMark::dayOff          ? "休"
                                         : cell.mark == DayMark::makeupWorkday ? "班"
                                                                               : "");
                expectMarksStandAlone(cell.label);
                ++expected;
            }
        }
        EXPECT_EQ(expected, daysInMonth(year, month) + 1);
        // No week of empty cells at either end.
        EXPECT_NE(grid.weeks.front()[6].day, 0);
        EXPECT_NE(grid.weeks.back()[0].day, 0);
    }
}

TEST(MonthGridShape, HasNoWeeksForAMonthOffTheCalendar)
{
    EXPECT_TRUE(monthGrid(99, 12, elsewhere).weeks.empty());
    EXPECT_TRUE(monthGrid(10000, 1, elsewhere).weeks.empty());
    EXPECT_TRUE(monthGrid(2026, 0, elsewhere).weeks.empty());
    EXPECT_TRUE(monthGrid(2026, 13, elsewhere).weeks.empty());
    EXPECT_TRUE(monthGrid(-1, 1, elsewhere).weeks.empty());
    // Numbers that a 16-bit field would wrap onto a month of the calendar.
    EXPECT_TRUE(monthGrid(2026 + 65536, 2, elsewhere).weeks.empty());
    EXPECT_TRUE(monthGrid(2026, 2 + 65536, elsewhere).weeks.empty());
}

const GridDay* cellOf(const MonthGrid& grid, int dayOfMonth)
{
    for (const auto& week : grid.weeks) {
        for (const GridDay& cell : week) {
            if (cell.day == dayOfMonth) {
                return &cell;
            }
        }
    }
    return nullptr;
}

// What a screen reader reads, and the roles a period gives its days.
struct LabelCase {
    const char* name;
    PeriodDays days;
    DateParts day;
    const char* role;
    const char* label;
};

class DayLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DayLabelTest, ReadsTheDateWeekdayHolidayMarkAndRole)
{
    const LabelCase& row = GetParam();
    const MonthGrid grid = monthGrid(row.day.year, row.day.month, row.days);
    const GridDay* cell = cellOf(grid, row.day.day);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role, row.role);
    EXPECT_EQ(cell->label, row.label);
}

// Counted forward from 2月10日, a last day 2月21日 in the Spring Festival
// runs on to 2月24日; counted back from 3月2日, the latest day 2月22日 is off
// and the make-up Saturday 2月14日 is the last working day before it.
const PeriodDays forward{day(2026, 2, 10), day(2026, 2, 21), day(2026, 2, 24)};
const PeriodDays back{day(2026, 3, 2), day(2026, 2, 22), day(2026, 2, 14)};

INSTANTIATE_TEST_SUITE_P(
    Labels, DayLabelTest,
    ::testing::Values(
        LabelCase{"firstDayOff", elsewhere, day(2026, 2, 15), "", "2月15日，星期日，春节，休"},
        // The name is read on every day off, though drawn on the first only.
        LabelCase{"laterDayOff", elsewhere, day(2026, 2, 16), "", "2月16日，星期一，春节，休"},
        LabelCase{"makeupDay", elsewhere, day(2026, 2, 14), "", "2月14日，星期六，班"},
        LabelCase{"plainDay", elsewhere, day(2026, 2, 10), "", "2月10日，星期二"},
        LabelCase{"plainWeekend", elsewhere, day(2026, 2, 8), "", "2月8日，星期日"},
        LabelCase{"uncoveredSaturday", elsewhere, day(2099, 2, 14), "", "2月14日，星期六"},
        LabelCase{"forwardFrom", forward, day(2026, 2, 10), "起算日", "2月10日，星期二，起算日"},
        LabelCase{"forwardFound", forward, day(2026, 2, 21), "最后一日",
                  "2月21日，星期六，春节，休，最后一日"},
        LabelCase{"forwardMoved", forward, day(2026, 2, 24), "延至", "2月24日，星期二，延至"},
        LabelCase{"backFrom", back, day(2026, 3, 2), "起算日", "3月2日，星期一，起算日"},
        LabelCase{"backFound", back, day(2026, 2, 22), "最迟一日", "2月22日，星期日，春节，休，最迟一日"},
        LabelCase{"backMoved", back, day(2026, 2, 14), "最迟工作日", "2月14日，星期六，班，最迟工作日"},
        LabelCase{"noRoleBetween", forward, day(2026, 2, 23), "", "2月23日，星期一，春节，休"}),
    ::quendal::testing::RowName());

TEST(DayRoles, StandOnTheirOwnDaysOnly)
{
    const MonthGrid grid = monthGrid(2026, 2, forward);
    std::map<int, std::string> roles;
    for (const auto& week : grid.weeks) {
        for (const GridDay& cell : week) {
            if (!cell.role.empty()) {
                roles[cell.day] = cell.role;
            }
        }
    }
    EXPECT_EQ(roles, (std::map<int, std::string>{{10, "起算日"}, {21, "最后一日"}, {24, "延至"}}));
}

// Which months a period's result shows.
struct MonthsCase {
    const char* name;
    PeriodDays days;
    std::vector<std::string> captions;
};

class PeriodMonthsTest : public ::testing::TestWithParam<MonthsCase> {};

TEST_P(PeriodMonthsTest, ShowsTheFoundMovedAndNearStartMonthsInOrder)
{
    const MonthsCase& row = GetParam();
    std::vector<std::string> captions;
    for (const MonthGrid& grid : periodMonthGrids(row.days)) {
        captions.push_back(grid.caption);
        EXPECT_FALSE(grid.weeks.empty()) << grid.caption;
    }
    EXPECT_EQ(captions, row.captions);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodMonthsTest,
    ::testing::Values(
        MonthsCase{"allInOneMonth", forward, {"2026年2月"}},
        MonthsCase{"movedIntoNextMonth",
                   {day(2026, 1, 20), day(2026, 1, 31), day(2026, 2, 2)},
                   {"2026年1月", "2026年2月"}},
        MonthsCase{"oneMonthForward",
                   {day(2026, 9, 15), day(2026, 10, 15), std::nullopt},
                   {"2026年9月", "2026年10月"}},
        MonthsCase{"justUnderTwoMonthsForward",
                   {day(2026, 8, 15), day(2026, 10, 14), std::nullopt},
                   {"2026年8月", "2026年10月"}},
        MonthsCase{"twoMonthsForward", {day(2026, 8, 15), day(2026, 10, 15), std::nullopt}, {"2026年10月"}},
        // 2025-12-31 plus two months is 2026-02-28.
        MonthsCase{
            "twoMonthsFromAMonthEnd", {day(2025, 12, 31), day(2026, 2, 28), std::nullopt}, {"2026年2月"}},
        MonthsCase{"yearForward", {day(2026, 1, 5), day(2027, 1, 5), std::nullopt}, {"2027年1月"}},
        MonthsCase{"farStartMovedAcross",
                   {day(2025, 10, 31), day(2026, 1, 31), day(2026, 2, 2)},
                   {"2026年1月", "2026年2月"}},
        MonthsCase{"acrossTheYear",
                   {day(2025, 12, 20), day(2026, 1, 3), day(2026, 1, 4)},
                   {"2025年12月", "2026年1月"}},
        MonthsCase{"back", back, {"2026年2月", "2026年3月"}},
        MonthsCase{"backMovedIntoMonthBefore",
                   {day(2026, 10, 12), day(2026, 10, 3), day(2026, 9, 30)},
                   {"2026年9月", "2026年10月"}},
        MonthsCase{"justUnderTwoMonthsBack",
                   {day(2026, 10, 15), day(2026, 8, 16), std::nullopt},
                   {"2026年8月", "2026年10月"}},
        MonthsCase{"twoMonthsBack", {day(2026, 10, 15), day(2026, 8, 15), std::nullopt}, {"2026年8月"}},
        // Two months on lie off the calendar, so the period is shorter.
        MonthsCase{"nearTheCalendarsEnd",
                   {day(9999, 11, 20), day(9999, 12, 10), std::nullopt},
                   {"9999年11月", "9999年12月"}},
        MonthsCase{"nearTheCalendarsStart",
                   {day(100, 2, 10), day(100, 1, 20), std::nullopt},
                   {"0100年1月", "0100年2月"}}),
    ::quendal::testing::RowName());

}  // namespace
}  // namespace quendal
