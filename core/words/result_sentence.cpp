#include "words/result_sentence.h"

#include <algorithm>

#include "calendar/calendar_day.h"
#include "words/explanations.h"
#include "form/figure_agreement.h"
#include "words/workdays_words.h"

namespace quendal {

namespace {

bool isDigits(const Text& t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string calendarRange()
{
    return dayNames(minDateValue)->date + "至" + dayNames(maxDateValue)->date;
}

}  // namespace

std::string sentenceDate(DateValue date)
{
    const auto names = dayNames(date);
    return names ? names->date + "（" + names->weekday + "）" : std::string{};
}

Text resultSentence(const CalculatorForm& form)
{
    const DateValue start = form.startDate();
    const DateValue end = form.endDate();
    // A date box holds no date off the calendar; a form that does has no result.
    const auto days = calendarDaysBetween(start, end);  // [-3615899, 3615899] when present
    if (!days) {
        return toGbk("日期须在" + calendarRange() + "之间，无法计算。");
    }
    if (*days < 0) {
        return toGbk("出错！竣工日期 " + sentenceDate(end) + " 早于开工日期 " + sentenceDate(start) +
                     "，无法计算工期。");
    }
    const Text duration = form.durationText();
    if (!isDigits(duration)) {
        return toGbk("工期天数框中没有数字：请输入工期天数，再在框中按回车键。");
    }
    if (duration.find_first_not_of('0') == Text::npos) {
        return toGbk("工期天数至少为 1 天：开工当日即计 1 天。");
    }
    if (!figuresAgree(form)) {
        // Typed but not yet computed, or computed beyond the calendar, where
        // the date box keeps its old date.
        return toGbk("工期天数 " + fromGbk(duration) +
                     " 天与两个日期不符：请在工期天数框中按回车键，算出的日期须在" + calendarRange() +
                     "之间。");
    }
    std::string figures = "工期 " + fromGbk(duration) + " 天（含开工、竣工当日），";
    if (const auto workdays = spanWorkdays(start, end)) {
        figures += workdaysPhrase(*workdays) + "，";
    }
    return toGbk("开工日期 " + sentenceDate(start) + "，竣工日期 " + sentenceDate(end) + "，" + figures + "间隔 " +
                 fromGbk(form.intervalText()) + " 天。");
}

}  // namespace quendal
