/*
 * Checks how a date style is picked for the width available and how a locale's short pattern is
 * given a four-digit year. fittingDateStyle gets a room in pixels and a measuring callback. The
 * tests drive that callback to record which styles and sample days it measures, and compare the
 * style it returns. withFourDigitYear is checked on pattern strings with plain fields, quoted
 * literals and escaped quotes.
 */
#include <gtest/gtest.h>

#include <set>

#include "form/date_style.h"
#include "row_name.h"

namespace quendal {
namespace {

struct Widths {
    const char* name;
    int room;
    int longWidth;  // of every sample day but the widest
    int shortWidth;
    DateStyle chosen;
};

class FittingStyleTest : public ::testing::TestWithParam<Widths> {};

// The widest sample decides: one September day a pixel too wide is enough to
// give up the long date.
TEST_P(FittingStyleTest, FirstStyleWhoseWidestDayFits)
{
    const Widths& widths = GetParam();
    std::set<DateStyle> measured;
    // Stands in for text measurement: the long style costs longWidth and the short style
    // shortWidth, and 23 September is one pixel wider. That makes it the only day that can push a
    // style over the room. In longOnePixelOver, 100 + 1 = 101 > 100, so the long style is dropped
    // although every other day fits.
    const auto width = [&](DateStyle style, const DateParts& day) {
        measured.insert(style);
        const int base = style == DateStyle::localeLong ? widths.longWidth : widths.shortWidth;
        return day.month == 9 && day.day == 23 ? base + 1 : base;
    };
    EXPECT_EQ(fittingDateStyle(widths.room, width), widths.chosen);
    // yearMonthDay is the fallback when nothing fits and is returned without ever being measured.
    // neitherFits shows this with a short width of 60 + 1 = 61 against a room of 40.
    EXPECT_EQ(measured.count(DateStyle::yearMonthDay), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    DateStyle, FittingStyleTest,
    ::testing::Values(Widths{"longFits", 100, 99, 50, DateStyle::localeLong},
                      Widths{"longOnePixelOver", 100, 100, 50, DateStyle::localeShortWholeYear},
                      Widths{"shortFitsExactly", 60, 90, 59, DateStyle::localeShortWholeYear},
                      Widths{"neitherFits", 40, 90, 60, DateStyle::yearMonthDay}),
    testing::RowName());

// Every weekday in every month is measured.
TEST(FittingStyle, SamplesEveryWeekdayOfEveryMonth)
{
    std::set<std::pair<int, int>> monthAndWeekday;
    fittingDateStyle(100, [&](DateStyle, const DateParts& day) {
        const auto value = dateFromParts(day);
        EXPECT_TRUE(value.has_value());
        // The whole-day part of the date value modulo 7 gives one remainder per weekday. Twelve
        // months times seven distinct remainders give the 84 pairs expected below.
        monthAndWeekday.emplace(day.month, static_cast<int>(static_cast<long long>(*value) % 7));
        return 0;
    });
    EXPECT_EQ(monthAndWeekday.size(), 12u * 7u);
}

struct Pattern {
    const char* name;
    std::u16string_view locale;
    std::u16string_view wholeYear;
};

class FourDigitYearTest : public ::testing::TestWithParam<Pattern> {};

TEST_P(FourDigitYearTest, YearRunsBecomeFourDigits)
{
    EXPECT_EQ(withFourDigitYear(GetParam().locale), GetParam().wholeYear);
}

// Runs of y outside quotes become exactly four, so five are shortened and one or two are
// lengthened. Text inside single quotes is left as it is. A doubled quote is a literal quote that
// opens no quoted run, so the yy after it still changes.
INSTANTIATE_TEST_SUITE_P(DateStyle, FourDigitYearTest,
                         ::testing::Values(Pattern{"usShort", u"M/d/yy", u"M/d/yyyy"},
                                           Pattern{"germanShort", u"dd.MM.yy", u"dd.MM.yyyy"},
                                           Pattern{"alreadyWhole", u"dd/MM/yyyy", u"dd/MM/yyyy"},
                                           Pattern{"singleY", u"d.M.y", u"d.M.yyyy"},
                                           Pattern{"fiveYs", u"yyyyy-MM-dd", u"yyyy-MM-dd"},
                                           Pattern{"quotedYearUntouched", u"d 'yy' M yy", u"d 'yy' M yyyy"},
                                           Pattern{"escapedQuote", u"d''M''yy", u"d''M''yyyy"},
                                           Pattern{"chineseLiterals", u"yyyy'\u5e74'M'\u6708'd'\u65e5'",
                                                   u"yyyy'\u5e74'M'\u6708'd'\u65e5'"}),
                         testing::RowName());

}  // namespace
}  // namespace quendal
