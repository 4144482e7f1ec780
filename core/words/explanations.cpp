/*
 * Builds the GBK tooltip texts that explain a date, the duration, the interval and the rule, each
 * composed in UTF-8 and converted by toGbk at the end. The duration and interval texts share
 * countExplanation, which appends the concrete subtraction only when figureAgrees confirms the
 * shown figure matches the dates. Under that same condition the duration text also gains a
 * working-day line.
 */
#include "words/explanations.h"

#include <optional>

#include "calendar/calendar_day.h"
#include "form/figure_agreement.h"
#include "words/workdays_words.h"

namespace quendal {

namespace {

// The formula, and the concrete sum below it when the figure shown agrees
// with the dates (figureAgrees: the interval plus extraDays, both days on
// the calendar).
std::string countExplanation(const char* formula, std::int64_t extraDays, DateValue start, DateValue end,
                             bool figureAgreesWithDates)
{
    std::string utf8 = formula;
    if (figureAgreesWithDates) {
        // Both calendarDay results are dereferenced without a check, which holds only because
        // figureAgreesWithDates implies both days lie on the calendar.
        const auto first = calendarDay(start);
        const auto last = calendarDay(end);
        // For 2026-12-11 to 2027-01-09 with extraDays 1, the day numbers lie 29 apart, and adding
        // 1 gives 30.
        const std::int64_t figure = last->dayNumber - first->dayNumber + extraDays;
        utf8 += '\n';
        utf8 += isoDay(last->parts) + " － " + isoDay(first->parts);
        if (extraDays != 0) {
            utf8 += " + " + std::to_string(extraDays);
        }
        utf8 += " = " + std::to_string(figure) + " 天";
    }
    return utf8;
}

}  // namespace

Text dateExplanation(DateValue date)
{
    const auto names = dayNames(date);
    return names ? toGbk(names->date + " " + names->weekday) : Text{};
}

Text durationExplanation(DateValue start, DateValue end, const Text& durationText)
{
    // The 1 makes figureAgrees count both end days, matching the extraDays of 1 passed to
    // countExplanation.
    const bool agrees = figureAgrees(start, end, durationText, 1);
    std::string utf8 = countExplanation("工期天数 = 竣工日期 － 开工日期 + 1（开工、竣工当日都计入）", 1,
                                        start, end, agrees);
    // The working days among the same days, once the figure is the dates'.
    const auto workdays = agrees ? spanWorkdays(start, end) : std::nullopt;
    if (workdays) {
        utf8 += '\n' + workdaysPhrase(*workdays);
    }
    return toGbk(utf8);
}

Text intervalExplanation(DateValue start, DateValue end, const Text& intervalText)
{
    return toGbk(countExplanation("间隔天数 = 竣工日期 － 开工日期", 0, start, end,
                                  figureAgrees(start, end, intervalText, 0)));
}

Text ruleExplanation(CalcRule rule)
{
    switch (rule) {
    case CalcRule::fromBothDates:
        return toGbk("规则一：由开工日期和竣工日期计算工期天数和间隔天数，改动任一日期即重新计算。");
    case CalcRule::fromStartAndDuration:
        return toGbk(
            "规则二：由开工日期和输入的工期天数计算竣工日期和间隔天数，在工期天数框中按回车键即计算。");
    case CalcRule::fromEndAndDuration:
        return toGbk(
            "规则三：由竣工日期和输入的工期天数计算开工日期和间隔天数，在工期天数框中按回车键即计算。");
    }
    // Reached only for a value outside the three enumerators, giving an empty text.
    return {};
}

}  // namespace quendal
