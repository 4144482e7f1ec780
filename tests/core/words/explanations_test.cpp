/*
 * Checks the Chinese explanation texts built from dates, counts and calculation rules. The
 * builders return GBK bytes, so each result goes through fromGbk before it is compared with a
 * UTF-8 literal. Typed figures go the other way, through toGbk. The count table checks that the
 * explanation only adds its worked sum, and for the duration a line of working days, when the
 * typed figure matches the dates. Otherwise it gives the formula alone.
 */
#include <gtest/gtest.h>

#include "calendar_date.h"
#include "row_name.h"

#include <string>

#include "words/explanations.h"
#include "words/workdays_words.h"

namespace quendal {
namespace {

using quendal::testing::date;

// One row of the date table: a DateValue and the text expected back, where "" is what a date off
// the calendar must give.
struct DateCase {
    const char* name;
    // Day 0.0 is 1899-12-30, as the dayZero row shows, and the fraction is the time of day; only
    // the calendar day reaches the text.
    DateValue date;
    const char* expected;  // UTF-8
};

class DateExplanationTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateExplanationTest, GivesTheDateWithItsWeekday)
{
    // Both lines must agree in encoding, so the GBK result is converted back rather than the
    // literal converted forward.
    EXPECT_EQ(fromGbk(dateExplanation(GetParam().date)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DateExplanationTest,
    ::testing::Values(DateCase{"issueExample", date(2026, 12, 11, 14), "2026年12月11日 星期五"},
                      DateCase{"firstDay", minDateValue, "0100年1月1日 星期五"},
                      DateCase{"lastDay", maxDateValue, "9999年12月31日 星期五"},
                      DateCase{"dayZero", 0.0, "1899年12月30日 星期六"},
                      // -1.75 is 18:00 of the day before day 0, not a day further back
                      DateCase{"dayBeforeZeroEvening", date(1899, 12, 29, 18), "1899年12月29日 星期五"},
                      DateCase{"leapDay1600", date(1600, 2, 29), "1600年2月29日 星期二"},
                      DateCase{"after1900NoLeapDay", date(1900, 3, 1), "1900年3月1日 星期四"},
                      DateCase{"sunday", date(2026, 12, 13), "2026年12月13日 星期日"},
                      DateCase{"beforeCalendar", minDateValue - 1.0, ""},
                      DateCase{"afterCalendar", maxDateValue + 1.0, ""}),
    ::quendal::testing::RowName());

// One pair of dates checked two ways: the duration counts both end days, and the interval counts
// neither.
struct CountCase {
    const char* name;
    DateValue start;
    DateValue end;
    const char* durationText;  // UTF-8
    // Typed like durationText and passed through toGbk; the rows give "" here whenever the figure
    // must not be accepted.
    const char* intervalText;
    const char* durationSum;  // second line expected, or "" for the formula alone
    const char* intervalSum;
    // The duration's third line, "" for none; nullptr for the phrase of the
    // span's working days, where the count lies beyond the years the
    // working-days tests check by hand.
    const char* durationWorkdays;
};

// Each explanation starts with its formula, whether or not a sum follows.
constexpr const char* durationFormula = "工期天数 = 竣工日期 － 开工日期 + 1（开工、竣工当日都计入）";
constexpr const char* intervalFormula = "间隔天数 = 竣工日期 － 开工日期";

// Appends each non-empty line under the formula with "\n" between and none at the end; ("", "")
// gives the formula alone, which is what every refused row expects.
std::string expectedText(const char* formula, const char* sum, const char* workdays = "")
{
    std::string text = formula;
    for (const char* line : {sum, workdays}) {
        // The pointer is read without a null check, so callers must pass a string, never nullptr;
        // the test turns a null durationWorkdays into text first.
        if (*line != '\0') {
            text += std::string("\n") + line;
        }
    }
    return text;
}

class CountExplanationTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountExplanationTest, ShowsTheSumOnlyWhenTheFigureAgreesWithTheDates)
{
    const CountCase& row = GetParam();
    // For nullptr rows the expected phrase comes from the same working-days functions the code
    // under test may use, so these rows check the layout rather than the count; spanWorkdays must
    // yield a value for such spans.
    const std::string workdays =
        row.durationWorkdays ? row.durationWorkdays : workdaysPhrase(spanWorkdays(row.start, row.end).value());
    EXPECT_EQ(fromGbk(durationExplanation(row.start, row.end, toGbk(row.durationText))),
              expectedText(durationFormula, row.durationSum, workdays.c_str()));
    // The interval never gets a working-days line, so only the default empty third argument is
    // used here.
    EXPECT_EQ(fromGbk(intervalExplanation(row.start, row.end, toGbk(row.intervalText))),
              expectedText(intervalFormula, row.intervalSum));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CountExplanationTest,
    ::testing::Values(
        // Years the calendar will not cover for long: weekends only.
        CountCase{"agree", date(2099, 12, 11, 9), date(2100, 1, 9, 9), "30", "29",
                  "2100-01-09 － 2099-12-11 + 1 = 30 天", "2100-01-09 － 2099-12-11 = 29 天",
                  "其中工作日 21 天（2099—2100 年的节假日安排尚未收录：只扣除了周末）"},
        // 2026-10-01 to 10-07 are the National Day holiday.
        CountCase{"holidaysInside", date(2026, 9, 28), date(2026, 10, 9), "12", "11",
                  "2026-10-09 － 2026-09-28 + 1 = 12 天", "2026-10-09 － 2026-09-28 = 11 天", "其中工作日 5 天"},
        CountCase{"sameDay", date(2026, 12, 11), date(2026, 12, 11), "1", "0",
                  "2026-12-11 － 2026-12-11 + 1 = 1 天", "2026-12-11 － 2026-12-11 = 0 天",
                  "其中工作日 1 天"},
        CountCase{"acrossDayZero", date(1899, 12, 20, 6), date(1900, 1, 2, 6), "14", "13",
                  "1900-01-02 － 1899-12-20 + 1 = 14 天", "1900-01-02 － 1899-12-20 = 13 天", nullptr},
        CountCase{"wholeCalendar", minDateValue, maxDateValue, "3615900", "3615899",
                  "9999-12-31 － 0100-01-01 + 1 = 3615900 天", "9999-12-31 － 0100-01-01 = 3615899 天", nullptr},
        // The times of day differ, the calendar days are what the boxes show.
        CountCase{"timesOfDayDiffer", date(2026, 12, 11, 20), date(2026, 12, 12, 4), "2", "1",
                  "2026-12-12 － 2026-12-11 + 1 = 2 天", "2026-12-12 － 2026-12-11 = 1 天",
                  "其中工作日 1 天"},
        CountCase{"errorText", date(2027, 1, 9), date(2026, 12, 11), "出错！", "出错！", "", "", ""},
        CountCase{"empty", date(2026, 12, 11), date(2027, 1, 9), "", "", "", "", ""},
        CountCase{"figureBeingTyped", date(2026, 12, 11), date(2027, 1, 9), "45", "44", "", "", ""},
        CountCase{"offByOne", date(2026, 12, 11), date(2027, 1, 9), "29", "30", "", "", ""},
        CountCase{"leadingZero", date(2026, 12, 11), date(2027, 1, 9), "030", "029", "", "", ""},
        CountCase{"trailingText", date(2026, 12, 11), date(2027, 1, 9), "30天", "29 ", "", "", ""},
        CountCase{"dateOffCalendar", date(2026, 12, 11), maxDateValue + 40.0, "30", "29", "", "", ""}),
    ::quendal::testing::RowName());

// Checks each rule's wording for its inputs and what it computes, and that only the two rules that
// take a typed duration tell the user to press Enter.
TEST(RuleExplanationTest, EachRuleSaysWhatItTakesAndHowItComputes)
{
    const std::string first = fromGbk(ruleExplanation(CalcRule::fromBothDates));
    const std::string second = fromGbk(ruleExplanation(CalcRule::fromStartAndDuration));
    const std::string third = fromGbk(ruleExplanation(CalcRule::fromEndAndDuration));
    EXPECT_NE(first.find("由开工日期和竣工日期计算工期天数和间隔天数"), std::string::npos) << first;
    EXPECT_NE(second.find("由开工日期和输入的工期天数计算竣工日期和间隔天数"), std::string::npos) << second;
    EXPECT_NE(third.find("由竣工日期和输入的工期天数计算开工日期和间隔天数"), std::string::npos) << third;
    for (const std::string& entered : {second, third}) {
        EXPECT_NE(entered.find("在工期天数框中按回车键"), std::string::npos) << entered;
    }
    // The both-dates rule needs no Enter key, so the word must not appear in it at all.
    EXPECT_EQ(first.find("回车"), std::string::npos) << first;
    for (const std::string& text : {first, second, third}) {
        // A '?' in the round-tripped text would stand for a character the GBK conversion could not
        // encode.
        EXPECT_EQ(text.find('?'), std::string::npos) << "a character GBK lacks: " << text;
    }
}

}  // namespace
}  // namespace quendal
