#include "words/period_deadline.h"

#include <algorithm>

#include "words/explanations.h"
#include "calendar/official_calendar.h"
#include "words/result_sentence.h"

namespace quendal {

namespace {

// N as typed: spaces around it and an input method's full-width digits
// ("２８") are taken; a figure above the calendar's length is kept as one
// more than it, which no period on the calendar has.
struct TypedCount {
    enum class Kind { empty, notWhole, belowOne, count } kind;
    std::int64_t value;  // [1, longestPeriod + 1] for count
};

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

TypedCount typedCount(std::string_view text)
{
    text = trimmed(text);
    if (text.empty()) {
        return {TypedCount::Kind::empty, 0};
    }
    const bool negative = text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    bool anyDigit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int digit = -1;
        if (text[i] >= '0' && text[i] <= '9') {
            digit = text[i] - '0';
        } else if (text.substr(i, 2) == "\xEF\xBC" && i + 2 < text.size()) {
            // U+FF10..U+FF19, "０" to "９": EF BC 90..99.
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last >= 0x90 && last <= 0x99) {
                digit = last - 0x90;
                i += 2;
            }
        }
        if (digit < 0) {
            return {TypedCount::Kind::notWhole, 0};
        }
        anyDigit = true;
        value = std::min<std::int64_t>(value * 10 + digit, longestPeriod + 1);  // [0, longestPeriod + 1]
    }
    if (!anyDigit) {
        return {TypedCount::Kind::notWhole, 0};
    }
    if (negative || value < 1) {
        return {TypedCount::Kind::belowOne, 0};
    }
    return {TypedCount::Kind::count, value};
}

DateValue valueOf(const DateParts& day)
{
    return *dateFromParts(day);  // every DateParts here is a day on the calendar
}

std::string named(const DateParts& day)
{
    return sentenceDate(valueOf(day));
}

std::string lastCalendarDay()
{
    return dayNames(maxDateValue)->date;
}

constexpr const char* periodCaption = "期限计算";

// Lines as one text, each ending in a full stop.
std::string runTogether(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        if (line.size() < 3 || line.compare(line.size() - 3, 3, "。") != 0) {
            text += "。";
        }
    }
    return text;
}

PeriodOutcome failure(std::string line)
{
    return {std::nullopt, {std::move(line)}};
}

std::string restDayWords(const DayStatus& status)
{
    if (status.kind == DayKind::statutoryHoliday) {
        return "法定节假日（" + std::string(status.holiday) + "）";
    }
    return "周末";
}

PeriodOutcome pastTheCalendar()
{
    return failure("期限的最后一日在" + lastCalendarDay() + "之后，无法计算。");
}

bool isRestDay(const DayStatus& status)
{
    return status.kind == DayKind::weekend || status.kind == DayKind::statutoryHoliday;
}

PeriodOutcome calendarDaysOutcome(const Period& period)
{
    const DateValue from = valueOf(period.from);
    // Both days at midnight on the calendar: a whole number in [0, longestPeriod].
    if (daysBetween(maxDateValue, from) < period.count) {
        return pastTheCalendar();
    }
    const DateParts last = *partsFromDate(addDays(from, period.count));
    PeriodOutcome outcome{period,
                          {named(period.from) + "起 " + std::to_string(period.count) +
                           " 日（起算日不计入），期限最后一日为 " + named(last) + "。"}};
    const DayStatus status = *officialDayStatus(last);
    DateParts checkedUntil = last;
    if (isRestDay(status)) {
        const auto extended = nthWorkdayAfter(last, 1);
        if (!extended) {
            return pastTheCalendar();
        }
        checkedUntil = extended->day;
        outcome.lines.push_back("该日是" + restDayWords(status) +
                                "，依《民法典》第二百零三条，期限延至其后的第一个工作日 " +
                                named(extended->day) + "；法律另有规定或者当事人另有约定的除外。");
    }
    const std::string note = uncoveredYearsNote(workdaysInSpan(last, checkedUntil)->uncovered);
    if (!note.empty()) {
        outcome.lines.push_back(note);
    }
    return outcome;
}

PeriodOutcome workdaysOutcome(const Period& period)
{
    const auto nth = nthWorkdayAfter(period.from, period.count);
    if (!nth) {
        return pastTheCalendar();
    }
    PeriodOutcome outcome{period,
                          {named(period.from) + "之后第 " + std::to_string(period.count) +
                           " 个工作日（起算日不计入）：" + named(nth->day) + "。"}};
    const std::string note = uncoveredYearsNote(nth->uncovered);
    if (!note.empty()) {
        outcome.lines.push_back(note);
    }
    return outcome;
}

}  // namespace

PeriodOutcome periodOutcome(std::string_view fromText, std::string_view countText, PeriodUnit unit)
{
    const TypedCount count = typedCount(countText);
    if (count.kind == TypedCount::Kind::empty) {
        return {};  // nothing asked yet
    }
    if (fromText.empty()) {
        return failure("请选择起算日。");
    }
    const auto from = isoDayParts(fromText);
    if (!from) {
        return failure("起算日须在" + dayNames(minDateValue)->date + "至" + lastCalendarDay() + "之间。");
    }
    if (count.kind == TypedCount::Kind::notWhole) {
        return failure("天数须为整数，如 28。");
    }
    if (count.kind == TypedCount::Kind::belowOne) {
        return failure("天数至少为 1。");
    }
    return periodOutcome(Period{*from, static_cast<std::int32_t>(count.value), unit});
}

PeriodOutcome periodOutcome(const Period& period)
{
    return period.unit == PeriodUnit::workdays ? workdaysOutcome(period) : calendarDaysOutcome(period);
}

std::string periodSentence(const PeriodOutcome& outcome)
{
    return outcome.period ? periodCaption + std::string("：") + runTogether(outcome.lines) : std::string{};
}

std::vector<PrintoutLine> periodPrintoutLines(const PeriodOutcome& outcome)
{
    if (!outcome.period) {
        return {};
    }
    return {{periodCaption, runTogether(outcome.lines)}};
}

}  // namespace quendal
