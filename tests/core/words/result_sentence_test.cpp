/*
 * Checks the one-sentence result that a form yields from its two dates and the texts in its
 * duration and interval boxes. Figures are reported only when they agree with the dates. Otherwise
 * the sentence names the problem, whether that is reversed dates, empty or zero duration, figures
 * off by a day, or dates off the calendar. Parameterised tables set the boxes directly. The
 * fixture-driven tests instead reach states by clicking, typing and pressing Enter. This shows the
 * result changes only after Enter recomputes the completion date.
 */
#include <gtest/gtest.h>

#include "calendar_date.h"
#include "form_fixture.h"
#include "row_name.h"

#include "form/duration_entry.h"
#include "words/result_sentence.h"
#include "form/rule_selection.h"
#include "words/workdays_words.h"

namespace quendal {
namespace {

using quendal::testing::date;

// One table row holds the dates of the two boxes, the texts typed into the duration and interval
// boxes, and the sentence expected back.
struct StateCase {
    const char* name;
    DateValue start;
    DateValue end;
    const char* durationText;  // UTF-8
    const char* intervalText;
    const char* expected;
};

class ResultSentenceTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(ResultSentenceTest, GivesFiguresOnlyWhenTheyAgreeWithTheDates)
{
    const StateCase& row = GetParam();
    testing::MemoryForm form{row.start, row.end};
    form.setDurationText(toGbk(row.durationText));
    form.setIntervalText(toGbk(row.intervalText));
    // The form holds GBK text, so inputs are converted in and the result is converted back out
    // before comparing in UTF-8.
    EXPECT_EQ(fromGbk(resultSentence(form)), row.expected);
}

// The duration counts both end days and the interval is one less. Dec 13 to 31 of 2099 is 19 days,
// and Jan 1 to 26 adds 26, giving 45 and 44.
INSTANTIATE_TEST_SUITE_P(
    Results, ResultSentenceTest,
    ::testing::Values(StateCase{"yearsNotCovered", date(2099, 12, 13), date(2100, 1, 26), "45", "44",
                                "开工日期 2099年12月13日（星期日），竣工日期 2100年1月26日（星期二），"
                                "工期 45 天（含开工、竣工当日），"
                                "其中工作日 32 天（2099—2100 年的节假日安排尚未收录：只扣除了周末），间隔 44 天。"},
                      // 2026-10-01 to 10-07 are the National Day holiday.
                      StateCase{"holidaysInside", date(2026, 9, 28), date(2026, 10, 9), "12", "11",
                                "开工日期 2026年9月28日（星期一），竣工日期 2026年10月9日（星期五），"
                                "工期 12 天（含开工、竣工当日），其中工作日 5 天，间隔 11 天。"},
                      StateCase{"sameDay", date(2026, 12, 13), date(2026, 12, 13), "1", "0",
                                "开工日期 2026年12月13日（星期日），竣工日期 2026年12月13日（星期日），"
                                "工期 1 天（含开工、竣工当日），其中工作日 0 天，间隔 0 天。"},
                      // The boxes show calendar days; their times of day do not count.
                      StateCase{"timesOfDayDiffer", date(2026, 12, 11, 20), date(2026, 12, 12, 4), "2", "1",
                                "开工日期 2026年12月11日（星期五），竣工日期 2026年12月12日（星期六），"
                                "工期 2 天（含开工、竣工当日），其中工作日 1 天，间隔 1 天。"}),
    testing::RowName());

// A lone minus and empty boxes both count as no number. A leading zero, as in 045, is rejected
// although it reads as 45. A date one day past the maximum gets the range message instead of any
// figures.
INSTANTIATE_TEST_SUITE_P(
    Errors, ResultSentenceTest,
    ::testing::Values(
        StateCase{
            "completionBeforeStart", date(2027, 1, 26), date(2027, 1, 25), "出错！", "出错！",
            "出错！竣工日期 2027年1月25日（星期一） 早于开工日期 2027年1月26日（星期二），无法计算工期。"},
        StateCase{
            "completionBeforeStartAtRangeEnds", maxDateValue, minDateValue, "出错！", "出错！",
            "出错！竣工日期 0100年1月1日（星期五） 早于开工日期 9999年12月31日（星期五），无法计算工期。"},
        StateCase{"boxesEmptiedByRuleSelection", date(2026, 12, 13), date(2027, 1, 26), "", "",
                  "工期天数框中没有数字：请输入工期天数，再在框中按回车键。"},
        StateCase{"onlyMinusTyped", date(2026, 12, 13), date(2027, 1, 26), "-", "44",
                  "工期天数框中没有数字：请输入工期天数，再在框中按回车键。"},
        StateCase{"zeroDuration", date(2026, 12, 13), date(2026, 12, 13), "0", "",
                  "工期天数至少为 1 天：开工当日即计 1 天。"},
        StateCase{"typedAfterLastEnter", date(2026, 12, 13), date(2027, 1, 26), "46", "45",
                  "工期天数 46 天与两个日期不符：请在工期天数框中按回车键，"
                  "算出的日期须在0100年1月1日至9999年12月31日之间。"},
        StateCase{"durationOneDayShort", date(2026, 12, 13), date(2027, 1, 26), "44", "44",
                  "工期天数 44 天与两个日期不符：请在工期天数框中按回车键，"
                  "算出的日期须在0100年1月1日至9999年12月31日之间。"},
        StateCase{"intervalOneDayShort", date(2026, 12, 13), date(2027, 1, 26), "45", "43",
                  "工期天数 45 天与两个日期不符：请在工期天数框中按回车键，"
                  "算出的日期须在0100年1月1日至9999年12月31日之间。"},
        StateCase{"leadingZero", date(2026, 12, 13), date(2027, 1, 26), "045", "44",
                  "工期天数 045 天与两个日期不符：请在工期天数框中按回车键，"
                  "算出的日期须在0100年1月1日至9999年12月31日之间。"},
        StateCase{"dateOffCalendar", date(2026, 12, 13), maxDateValue + 1.0, "45", "44",
                  "日期须在0100年1月1日至9999年12月31日之间，无法计算。"}),
    testing::RowName());

// States the program itself reaches under rule 2.
class ResultSentenceFlow : public testing::StartedForm {
protected:
    // Feeds the digits one keystroke at a time, stopping at the terminating NUL.
    void typeDuration(const char* digits)
    {
        for (const char* c = digits; *c != '\0'; ++c) {
            form.typeCharacter(*c);
        }
    }
};

// Typing alone leaves the completion box as it was, so the figures disagree. After Enter, Dec 11
// 2099 plus 44 days gives Jan 24 2100: Dec 11 to 31 is 21 days and Jan 1 to 24 is 24 more.
TEST_F(ResultSentenceFlow, GivesTheComputedDateOnlyAfterEnter)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    form.pickStartDate(at(2099, 12, 11));  // years the calendar will not cover for long
    typeDuration("45");
    EXPECT_EQ(fromGbk(resultSentence(form)),
              "工期天数 45 "
              "天与两个日期不符：请在工期天数框中按回车键，算出的日期须在0100年1月1日至9999年12月31日之间。");
    form.pressKey(enterKeyCode);
    EXPECT_EQ(fromGbk(resultSentence(form)),
              "开工日期 2099年12月11日（星期五），竣工日期 2100年1月24日（星期日），"
              "工期 45 天（含开工、竣工当日），"
              "其中工作日 31 天（2099—2100 年的节假日安排尚未收录：只扣除了周末），间隔 44 天。");
}

// Dec 1 9999 plus 44 days passes Dec 31 9999, the last allowed date. So the completion box keeps
// its date and the figures still disagree after Enter.
TEST_F(ResultSentenceFlow, GivesNoFiguresWhenTheComputedDateLiesBeyondTheCalendar)
{
    form.clickRuleButton(CalcRule::fromStartAndDuration);
    form.pickStartDate(at(9999, 12, 1));  // the completion follows: the same day
    typeDuration("45");
    form.pressKey(enterKeyCode);  // 9999-12-01 + 44 days: the completion box keeps its date
    EXPECT_EQ(fromGbk(resultSentence(form)),
              "工期天数 45 "
              "天与两个日期不符：请在工期天数框中按回车键，算出的日期须在0100年1月1日至9999年12月31日之间。");
}

// The count over the whole calendar and its note are the working-days
// tests'; here, that the sentence carries them beside the duration.
TEST(ResultSentenceFormat, CarriesTheWorkingDaysOfTheWholeCalendar)
{
    // Spans the whole allowed range, with the interval one less than the duration. The
    // working-days phrase is built by the same functions the sentence uses, so the count itself is
    // not restated here.
    testing::MemoryForm form{minDateValue, maxDateValue};
    form.setDurationText(toGbk("3615900"));
    form.setIntervalText(toGbk("3615899"));
    EXPECT_EQ(fromGbk(resultSentence(form)),
              "开工日期 0100年1月1日（星期五），竣工日期 9999年12月31日（星期五），"
              "工期 3615900 天（含开工、竣工当日），" +
                  workdaysPhrase(spanWorkdays(minDateValue, maxDateValue).value()) + "，间隔 3615899 天。");
}

TEST(ResultSentenceFormat, NamesADateWithItsWeekday)
{
    EXPECT_EQ(sentenceDate(date(2027, 1, 26)), "2027年1月26日（星期二）");
    // A value one day before the first allowed date yields an empty string, not a date.
    EXPECT_EQ(sentenceDate(minDateValue - 1.0), "");
}

}  // namespace
}  // namespace quendal
