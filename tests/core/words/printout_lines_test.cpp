/*
 * Checks how a calculation becomes printout lines: first an uncaptioned summary sentence, then one
 * captioned line per figure and the rule used. A second step appends the print date and the link.
 * Each form is filled in memory with fixed dates under the start-and-duration rule, so the
 * expected wording can be written out in full.
 */
#include <gtest/gtest.h>

#include "calendar_date.h"
#include "memory_form.h"

#include <ostream>

#include "words/printout_lines.h"

namespace quendal {

// Lets gtest print a failing line as {caption, text} instead of raw bytes.
void PrintTo(const PrintoutLine& line, std::ostream* out)
{
    *out << '{' << line.caption << ", " << line.text << '}';
}

namespace {

using quendal::testing::date;

testing::MemoryForm formShowing(const char* duration, const char* interval)
{
    // Sept 28 to Oct 9, counting both end days, is 12 days with 11 between. With Oct 1 to 7 off,
    // the working days are Sept 28 to 30 and Oct 8 to 9, which makes 5.
    testing::MemoryForm form{date(2026, 9, 28), date(2026, 10, 9)};
    form.setRuleChecked(CalcRule::fromBothDates, false);
    form.setRuleChecked(CalcRule::fromStartAndDuration, true);
    form.setDurationText(toGbk(duration));
    form.setIntervalText(toGbk(interval));
    return form;
}

TEST(PrintoutLinesTest, DescribesTheCalculationAsAWhole)
{
    const testing::MemoryForm form = formShowing("12", "11");
    const std::vector<PrintoutLine> expected{
        {"", "开工日期 2026年9月28日（星期一），竣工日期 2026年10月9日（星期五），"
             "工期 12 天（含开工、竣工当日），其中工作日 5 天，间隔 11 天。"},
        {"开工日期", "2026年9月28日（星期一）"},
        {"竣工日期", "2026年10月9日（星期五）"},
        {"工期天数", "12"},
        {"其中工作日", "5 天"},
        {"间隔天数", "11"},
        {"计算方法", "已知开工日期及工期天数，计算竣工日期及间隔天数"},
    };
    EXPECT_EQ(calculationPrintoutLines(form), expected);
}

TEST(PrintoutLinesTest, LeavesOutTheWorkingDaysOfFiguresThatDisagree)
{
    const testing::MemoryForm form = formShowing("13", "12");
    const std::vector<PrintoutLine> lines = calculationPrintoutLines(form);
    ASSERT_FALSE(lines.empty());
    // rfind at position 0 can only match a prefix, so this checks that the summary opens with the
    // disagreement message.
    EXPECT_EQ(lines.front().text.rfind("工期天数 13 天与两个日期不符", 0), 0u) << lines.front().text;
    for (const PrintoutLine& line : lines) {
        EXPECT_NE(line.caption, "其中工作日");
    }
}

TEST(PrintoutLinesTest, EndsWithTheDayPrintedAndTheLinkAfterEveryResult)
{
    const std::vector<PrintoutLine> results{{"", "一"}, {"起算日", "二"}};
    const std::vector<PrintoutLine> expected{
        {"", "一"},
        {"起算日", "二"},
        {"打印日期", "2026年12月13日（星期日）"},
        {"链接", "https://example.org/#rule=1"},
    };
    // The hour 9 given with the print date does not show, because only the calendar day is
    // printed.
    EXPECT_EQ(printoutLines(results, date(2026, 12, 13, 9), "https://example.org/#rule=1"), expected);
}

}  // namespace
}  // namespace quendal
