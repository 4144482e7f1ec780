#include <gtest/gtest.h>

#include "calendar_date.h"
#include "memory_form.h"
#include "row_name.h"

#include <string>

#include "calendar/official_calendar.h"
#include "words/span_holidays.h"

namespace quendal {
namespace {

using quendal::testing::date;

// Days as the committed table has them from the notices: 2026 春节 2月15日至
// 23日 off, 2月14日 and 28日 worked; 2026 国庆节 10月1日至7日 off, 10月10日
// worked; 2025 春节 1月28日至2月4日 off, 1月26日 and 2月8日 worked; 2026 元旦
// 1月1日至3日 off, 1月4日 worked; 2019 元旦 2018-12-30 to 2019-01-01 off,
// 2018-12-29 worked; 2023 清明节 4月5日 alone.
struct SpanCase {
    const char* name;
    DateValue start;
    DateValue end;
    const char* line;
};

class SpanHolidaysTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanHolidaysTest, ListsThePeriodsDaysOffAndMakeupDaysInsideTheSpan)
{
    const SpanCase& row = GetParam();
    EXPECT_EQ(spanHolidaysLine(row.start, row.end), row.line);
}

INSTANTIATE_TEST_SUITE_P(
    Listed, SpanHolidaysTest,
    ::testing::Values(
        SpanCase{"nationalDay", date(2026, 9, 28), date(2026, 10, 12),
                 "节假日：国庆节 10月1日至7日放假；10月10日（星期六）上班"},
        SpanCase{"acrossMonths", date(2025, 1, 20), date(2025, 2, 10),
                 "节假日：1月26日（星期日）上班；春节 1月28日至2月4日放假；2月8日（星期六）上班"},
        // Only the days off inside the span.
        SpanCase{"partOfAPeriod", date(2026, 2, 18), date(2026, 3, 1),
                 "节假日：春节 2月18日至23日放假；2月28日（星期六）上班"},
        SpanCase{"bothEndsCounted", date(2026, 10, 7), date(2026, 10, 10),
                 "节假日：国庆节 10月7日放假；10月10日（星期六）上班"},
        // The 2015 notice gave 6月20日 and, in lieu of the Sunday, 6月22日: the
        // Sunday between is an ordinary weekend day, so the days off are two runs.
        SpanCase{"periodWithAGap", date(2015, 6, 15), date(2015, 6, 26),
                 "节假日：端午节 6月20日放假；端午节 6月22日放假"},
        SpanCase{"oneDayPeriod", date(2023, 4, 1), date(2023, 4, 10), "节假日：清明节 4月5日放假"},
        // A later time of day on the start does not make a one-day span empty.
        SpanCase{"sameDayEarlierTime", date(2026, 10, 1, 20), date(2026, 10, 1, 8),
                 "节假日：国庆节 10月1日放假"},
        SpanCase{"acrossTheYear", date(2025, 12, 29), date(2026, 1, 9),
                 "节假日：元旦 2026年1月1日至3日放假；1月4日（星期日）上班"},
        SpanCase{"periodAcrossTheYear", date(2018, 12, 25), date(2019, 1, 10),
                 "节假日：2018年12月29日（星期六）上班；元旦 12月30日至2019年1月1日放假"},
        // 366 days, both counted: still every date.
        SpanCase{
            "yearOf366Days", date(2025, 1, 1), date(2026, 1, 1),
            "节假日：元旦 2025年1月1日放假；1月26日（星期日）上班；春节 1月28日至2月4日放假；"
            "2月8日（星期六）上班；清明节 4月4日至6日放假；4月27日（星期日）上班；劳动节 5月1日至5日放假；"
            "端午节 5月31日至6月2日放假；9月28日（星期日）上班；国庆节、中秋节 10月1日至8日放假；"
            "10月11日（星期六）上班；元旦 2026年1月1日放假"}),
    ::quendal::testing::RowName());

INSTANTIATE_TEST_SUITE_P(Summed, SpanHolidaysTest,
                         ::testing::Values(
                             // 2024: 元旦, 春节, 清明节, 劳动节, 端午节, 中秋节, 国庆节 (29 days off, 8
                             // worked); 2025: 元旦, 春节, 清明节, 劳动节, 端午节, 国庆节、中秋节 (27
                             // days off, 5 worked).
                             SpanCase{"twoYears", date(2024, 1, 1), date(2025, 12, 31),
                                      "节假日：其间放假 13 个假期共 56 天，调休上班 13 天"},
                             // 367 days: 2024 and 2025-01-01.
                             SpanCase{"yearAndADay", date(2024, 1, 1), date(2025, 1, 1),
                                      "节假日：其间放假 8 个假期共 29 天，调休上班 8 天"}),
                         ::quendal::testing::RowName());

INSTANTIATE_TEST_SUITE_P(
    Empty, SpanHolidaysTest,
    ::testing::Values(SpanCase{"noneInside", date(2026, 3, 2), date(2026, 3, 31), ""},
                      SpanCase{"uncoveredYear", date(2099, 9, 28), date(2099, 10, 12), ""},
                      SpanCase{"longBeforeTheTable", date(100, 1, 1), date(2003, 12, 31), ""},
                      SpanCase{"endBeforeStart", date(2026, 10, 12), date(2026, 9, 28), ""},
                      SpanCase{"endADayBeforeStart", date(2026, 10, 2), date(2026, 10, 1, 23), ""},
                      SpanCase{"endOffTheCalendar", date(2026, 9, 28), maxDateValue + 1.0, ""},
                      SpanCase{"startOffTheCalendar", minDateValue - 1.0, date(2026, 10, 12), ""}),
    ::quendal::testing::RowName());

// The whole calendar sums only the years the table covers: exactly those
// years' line, whichever years they are.
TEST(SpanHolidaysWholeCalendar, SumsTheCoveredYearsOnly)
{
    const auto first = static_cast<std::uint16_t>(firstCoveredYear());
    const auto last = static_cast<std::uint16_t>(lastCoveredYear());
    const std::string covered = spanHolidaysLine(date(first, 1, 1), date(last, 12, 31));
    EXPECT_EQ(covered.rfind("节假日：其间放假 ", 0), 0u) << covered;
    EXPECT_EQ(spanHolidaysLine(minDateValue, maxDateValue), covered);
    EXPECT_EQ(spanHolidaysLine(date(first - 1, 12, 31), date(last + 1, 1, 1)), covered);
}

// What the form shows decides: a line only beside a result.
struct FormCase {
    const char* name;
    DateValue start;
    DateValue end;
    const char* durationText;  // UTF-8
    const char* intervalText;
    const char* line;
};

class FormHolidaysTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormHolidaysTest, StandsOnlyBesideAResult)
{
    const FormCase& row = GetParam();
    testing::MemoryForm form{row.start, row.end};
    form.setDurationText(toGbk(row.durationText));
    form.setIntervalText(toGbk(row.intervalText));
    EXPECT_EQ(formHolidaysLine(form), row.line);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormHolidaysTest,
    ::testing::Values(FormCase{"result", date(2026, 9, 28), date(2026, 10, 12), "15", "14",
                               "节假日：国庆节 10月1日至7日放假；10月10日（星期六）上班"},
                      FormCase{"typedNotComputed", date(2026, 9, 28), date(2026, 10, 12), "16", "15", ""},
                      FormCase{"error", date(2026, 10, 12), date(2026, 9, 28), "出错！", "出错！", ""},
                      FormCase{"emptied", date(2026, 9, 28), date(2026, 10, 12), "", "", ""}),
    ::quendal::testing::RowName());

}  // namespace
}  // namespace quendal
