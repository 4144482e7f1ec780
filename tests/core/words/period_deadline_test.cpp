#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_name.h"

#include "calendar/official_calendar.h"
#include "words/period_deadline.h"

namespace quendal {
namespace {

std::string yearsNotCovered(int first, int last)
{
    UncoveredYears years;
    years.after = std::make_pair(first, last);
    return uncoveredYearsNote(years);
}

struct PeriodCase {
    const char* name;
    const char* from;   // the date input's value
    const char* count;  // N as typed
    PeriodUnit unit;
    std::vector<std::string> lines;
};

class PeriodResultTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodResultTest, GivesTheLastDayWithItsWeekday)
{
    const PeriodCase& row = GetParam();
    const PeriodOutcome outcome = periodOutcome(row.from, row.count, row.unit);
    EXPECT_EQ(outcome.lines, row.lines);
    ASSERT_TRUE(outcome.period.has_value());
    EXPECT_EQ(outcome.period->unit, row.unit);
    // What a link carries opens the same lines.
    EXPECT_EQ(periodOutcome(*outcome.period).lines, row.lines);
}

const std::string extendedUnlessAgreed = "；法律另有规定或者当事人另有约定的除外。";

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

struct BadInputCase {
    const char* name;
    const char* from;
    const char* count;
    PeriodUnit unit;
    const char* line;
};

class PeriodBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(PeriodBadInputTest, GivesOneLineAndNoPeriod)
{
    const BadInputCase& row = GetParam();
    const PeriodOutcome outcome = periodOutcome(row.from, row.count, row.unit);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{row.line});
    EXPECT_FALSE(outcome.period.has_value());
    EXPECT_EQ(periodSentence(outcome), "");
    EXPECT_TRUE(periodPrintoutLines(outcome).empty());
}

constexpr const char* notWhole = "天数须为整数，如 28。";
constexpr const char* belowOne = "天数至少为 1。";
constexpr const char* pastTheCalendar = "期限的最后一日在9999年12月31日之后，无法计算。";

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
                     pastTheCalendar}),
    testing::RowName());

TEST(PeriodOutcome, AsksNothingBeforeADayCountIsTyped)
{
    for (const char* count : {"", "  "}) {
        const PeriodOutcome outcome = periodOutcome("2026-12-13", count, PeriodUnit::calendarDays);
        EXPECT_TRUE(outcome.lines.empty()) << '"' << count << '"';
        EXPECT_FALSE(outcome.period.has_value());
    }
}

TEST(PeriodSentence, RunsTheLinesTogetherAfterACaption)
{
    EXPECT_EQ(periodSentence(periodOutcome("2026-12-13", "6", PeriodUnit::calendarDays)),
              "期限计算：2026年12月13日（星期日）起 6 日（起算日不计入），期限最后一日为 2026年12月19日（星期六）。"
              "该日是周末，依《民法典》第二百零三条，期限延至其后的第一个工作日 2026年12月21日（星期一）" +
                  extendedUnlessAgreed);
    const std::string note = yearsNotCovered(2099, 2100);
    const std::string sentence = periodSentence(periodOutcome("2099-12-30", "3", PeriodUnit::workdays));
    EXPECT_NE(sentence.find(note), std::string::npos) << sentence;
    EXPECT_EQ(sentence.compare(sentence.size() - 3, 3, "。"), 0) << sentence;
}

TEST(PeriodPrintout, IsOneLineUnderItsCaption)
{
    const PeriodOutcome outcome = periodOutcome("2026-09-30", "5", PeriodUnit::workdays);
    EXPECT_EQ(periodPrintoutLines(outcome),
              (std::vector<PrintoutLine>{
                  {"期限计算", "2026年9月30日（星期三）之后第 5 个工作日（起算日不计入）：2026年10月13日（星期二）。"}}));
}

}  // namespace
}  // namespace quendal
