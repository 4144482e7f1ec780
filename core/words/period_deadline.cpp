/*
 * Turns a 起算日, a typed count, a unit and a direction into a PeriodOutcome: the period, the days it
 * turns on, and the Chinese lines that state the result or why there is none. The text overload
 * checks its input in a fixed order (empty count, missing or off-calendar start, non-whole, below
 * one) before handing a Period to the second overload. That overload counts working days directly,
 * or finds the counted day by calendar days, months or years and then applies the rest-day rule.
 * Counting forward moves the deadline to the next working day; counting back names the latest
 * working day but keeps the day found. The remaining functions join the lines into a display text,
 * a sentence or a printout row.
 */
#include "words/period_deadline.h"

#include <algorithm>
#include <optional>

#include "calendar/calendar_day.h"
#include "calendar/months.h"
#include "calendar/official_calendar.h"
#include "words/explanations.h"
#include "words/result_sentence.h"

namespace quendal {

namespace {

// N as typed: spaces around it and an input method's full-width digits
// ("２８") are taken; a figure above the calendar's length is kept as one
// more than it, which no period on the calendar has.
struct TypedCount {
    enum class Kind { empty, notWhole, belowOne, count } kind;
    // Zero for every kind but count.
    std::int64_t value;  // [1, longestPeriod + 1] for count
};

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot fail here, since a non-blank character was found; "  28 " gives
    // first 2, last 3 and the text "28".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

TypedCount typedCount(std::string_view text)
{
    text = trimmed(text);
    if (text.empty()) {
        return {TypedCount::Kind::empty, 0};
    }
    // Only a leading ASCII minus counts as a sign, and it is honoured only after the rest proves
    // to be digits, so "-x" is notWhole rather than belowOne.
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
            // An EF BC pair followed by a byte outside 0x90..0x99 leaves digit at -1, so the whole
            // text reads as notWhole.
            if (last >= 0x90 && last <= 0x99) {
                digit = last - 0x90;
                i += 2;
            }
        }
        if (digit < 0) {
            return {TypedCount::Kind::notWhole, 0};
        }
        anyDigit = true;
        // Clamping at every step keeps value from overflowing on a long run of digits: once it
        // reaches longestPeriod + 1 it stays there.
        value = std::min<std::int64_t>(value * 10 + digit, longestPeriod + 1);  // [0, longestPeriod + 1]
    }
    if (!anyDigit) {
        return {TypedCount::Kind::notWhole, 0};
    }
    // "0" and "-0" both land here, as does any negative figure.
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
        // "。" takes three bytes in UTF-8, so a line shorter than three bytes cannot end in one and
        // always gets one appended.
        if (line.size() < 3 || line.compare(line.size() - 3, 3, "。") != 0) {
            text += "。";
        }
    }
    return text;
}

PeriodOutcome failure(std::string line)
{
    // A failure has no period and no days, so periodSentence and periodPrintoutLines give nothing
    // for it, and only its single line is shown.
    return {std::nullopt, std::nullopt, {std::move(line)}};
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

PeriodOutcome beforeTheCalendar()
{
    return failure("所求之日在" + dayNames(minDateValue)->date + "之前，无法计算。");
}

PeriodOutcome offTheCalendar(PeriodDirection direction)
{
    return direction == PeriodDirection::after ? pastTheCalendar() : beforeTheCalendar();
}

bool isRestDay(const DayStatus& status)
{
    return status.kind == DayKind::weekend || status.kind == DayKind::statutoryHoliday;
}

const char* unitWords(PeriodUnit unit)
{
    switch (unit) {
    case PeriodUnit::calendarDays:
        return "日";
    case PeriodUnit::workdays:
        return "个工作日";
    case PeriodUnit::months:
        return "个月";
    case PeriodUnit::years:
        return "年";
    }
    return "";
}

// The day found by counting calendar days, months or years, before any
// rest-day move; empty off the calendar.
std::optional<DateParts> countedDay(const Period& period)
{
    // The sign turns one count into a forward or a backward offset for every unit counted here.
    const std::int64_t sign = period.direction == PeriodDirection::after ? 1 : -1;
    switch (period.unit) {
    case PeriodUnit::months:
        return correspondingDay(period.from, sign * period.count);
    case PeriodUnit::years:
        return correspondingDay(period.from, sign * 12 * std::int64_t{period.count});
    default: {
        const DateValue from = valueOf(period.from);
        // Both days at midnight on the calendar: whole numbers in [0, longestPeriod].
        const double room = sign > 0 ? daysBetween(maxDateValue, from) : daysBetween(from, minDateValue);
        // Checking the room left before the calendar's edge catches a count clamped to
        // longestPeriod + 1 before addDays is asked to step past the edge, and it keeps the int32
        // cast below in range.
        if (room < period.count) {
            return std::nullopt;
        }
        return partsFromDate(addDays(from, static_cast<std::int32_t>(sign * period.count)));
    }
    }
}

// How the counted day was found, naming the rule: calendar days plainly, a
// month or year by its corresponding day (art. 202), or that month's last
// day where it has none.
std::string countedDayWords(const Period& period, const DateParts& found)
{
    if (period.unit == PeriodUnit::calendarDays) {
        return {};
    }
    // A found day with a different day of month means the month had no such day; a 31st that lands
    // on a 30th gives "该月没有31日".
    if (found.day == period.from.day) {
        return "依《民法典》第二百零二条取对应日，";
    }
    return "依《民法典》第二百零二条，" + std::to_string(found.year) + "年" + std::to_string(found.month) + "月没有" +
           std::to_string(period.from.day) + "日，取该月最后一日，";
}

// The note on a make-up working day, which is no rest day: nothing moves.
std::optional<std::string> makeupDayNote(const DayStatus& status)
{
    if (status.kind != DayKind::makeupWorkday) {
        return std::nullopt;
    }
    return "该日虽是周末，但按国务院办公厅的安排是" + std::string(status.holiday) + "的调休上班日，是工作日";
}

void addUncoveredNote(PeriodOutcome& outcome, const DateParts& first, const DateParts& last)
{
    // An empty note adds no line.
    const std::string note = uncoveredYearsNote(workdaysInSpan(first, last)->uncovered);
    if (!note.empty()) {
        outcome.lines.push_back(note);
    }
}

PeriodOutcome forwardOutcome(const Period& period, const DateParts& last)
{
    std::string first = named(period.from) + "起 " + std::to_string(period.count) + " " + unitWords(period.unit) +
                        "（起算日不计入），" + countedDayWords(period, last) + "期限最后一日为 " + named(last) + "。";
    PeriodOutcome outcome{period, PeriodDays{period.from, last, std::nullopt}, {std::move(first)}};
    const DayStatus status = *officialDayStatus(last);
    // The span whose years are checked widens to the day the deadline moves to, because that move
    // itself rests on the official calendar.
    DateParts checkedUntil = last;
    if (isRestDay(status)) {
        // The first working day after a rest-day last day; if none lies on the calendar, the whole
        // period fails as past the calendar and the lines built so far are dropped.
        const auto extended = nthWorkdayAfter(last, 1);
        if (!extended) {
            return pastTheCalendar();
        }
        checkedUntil = extended->day;
        outcome.days->moved = extended->day;
        outcome.lines.push_back("该日是" + restDayWords(status) +
                                "，依《民法典》第二百零三条，期限延至其后的第一个工作日 " +
                                named(extended->day) + "；法律另有规定或者当事人另有约定的除外。");
    } else if (const auto note = makeupDayNote(status)) {
        outcome.lines.push_back(*note + "，期限不顺延。");
    }
    addUncoveredNote(outcome, last, checkedUntil);
    return outcome;
}

PeriodOutcome backwardOutcome(const Period& period, const DateParts& latest)
{
    std::string first = named(period.from) + "之前 " + std::to_string(period.count) + " " +
                        unitWords(period.unit) + "（向前倒数，起算日不计入），" + countedDayWords(period, latest) +
                        "最迟一日为 " + named(latest) + "。";
    PeriodOutcome outcome{period, PeriodDays{period.from, latest, std::nullopt}, {std::move(first)}};
    const DayStatus status = *officialDayStatus(latest);
    // Counting back, the span checked runs from the earlier working day up to the day found, so
    // the span passes its days in date order.
    DateParts checkedFrom = latest;
    if (isRestDay(status)) {
        const auto workday = nthWorkdayBefore(latest, 1);
        if (!workday) {
            return beforeTheCalendar();
        }
        checkedFrom = workday->day;
        outcome.days->moved = workday->day;
        outcome.lines.push_back("该日是" + restDayWords(status) +
                                "。向前倒数所得之日不依《民法典》第二百零三条顺延；须在工作日办理的，最迟的工作日为 " +
                                named(workday->day) + "。");
    } else if (const auto note = makeupDayNote(status)) {
        outcome.lines.push_back(*note + "。");
    }
    addUncoveredNote(outcome, checkedFrom, latest);
    return outcome;
}

PeriodOutcome workdaysOutcome(const Period& period)
{
    const bool after = period.direction == PeriodDirection::after;
    // Working days are counted straight from the 起算日, so no rest-day move follows, and the
    // uncovered years reported come from nth itself.
    const auto nth = after ? nthWorkdayAfter(period.from, period.count) : nthWorkdayBefore(period.from, period.count);
    if (!nth) {
        return offTheCalendar(period.direction);
    }
    const std::string counted = after ? "之后第 " + std::to_string(period.count) + " 个工作日（起算日不计入）："
                                      : "之前第 " + std::to_string(period.count) +
                                            " 个工作日（向前倒数，起算日不计入）：";
    PeriodOutcome outcome{period, PeriodDays{period.from, nth->day, std::nullopt},
                          {named(period.from) + counted + named(nth->day) + "。"}};
    const std::string note = uncoveredYearsNote(nth->uncovered);
    if (!note.empty()) {
        outcome.lines.push_back(note);
    }
    return outcome;
}

// What the count is called in a line about it: "天数", "月数", "年数".
const char* countName(PeriodUnit unit)
{
    switch (unit) {
    case PeriodUnit::months:
        return "月数";
    case PeriodUnit::years:
        return "年数";
    default:
        return "天数";
    }
}

const char* countExample(PeriodUnit unit)
{
    switch (unit) {
    case PeriodUnit::months:
        return "6";
    case PeriodUnit::years:
        return "2";
    default:
        return "28";
    }
}

}  // namespace

PeriodOutcome periodOutcome(std::string_view fromText, std::string_view countText, PeriodUnit unit,
                            PeriodDirection direction)
{
    const TypedCount count = typedCount(countText);
    if (count.kind == TypedCount::Kind::empty) {
        // An empty count yields an outcome with no lines whatever the 起算日 holds, so a blank count
        // box shows nothing.
        return {};  // nothing asked yet
    }
    // The start is checked before the count's form, so a blank 起算日 with a malformed figure asks
    // for the 起算日 first.
    if (fromText.empty()) {
        return failure("请选择起算日。");
    }
    const auto from = isoDayParts(fromText);
    if (!from) {
        return failure("起算日须在" + dayNames(minDateValue)->date + "至" + lastCalendarDay() + "之间。");
    }
    if (count.kind == TypedCount::Kind::notWhole) {
        return failure(std::string(countName(unit)) + "须为整数，如 " + countExample(unit) + "。");
    }
    if (count.kind == TypedCount::Kind::belowOne) {
        return failure(std::string(countName(unit)) + "至少为 1。");
    }
    // A figure past the calendar is kept as longestPeriod + 1, which fits
    // in 32 bits and still lies past the calendar in every unit.
    return periodOutcome(Period{*from, static_cast<std::int32_t>(count.value), unit, direction});
}

PeriodOutcome periodOutcome(const Period& period)
{
    // Working days bypass countedDay and the rest-day move, since every day they count is already
    // a working day.
    if (period.unit == PeriodUnit::workdays) {
        return workdaysOutcome(period);
    }
    const auto day = countedDay(period);
    if (!day) {
        return offTheCalendar(period.direction);
    }
    // Only the direction decides whether a rest day moves the deadline forward or only names an
    // earlier working day.
    return period.direction == PeriodDirection::after ? forwardOutcome(period, *day) : backwardOutcome(period, *day);
}

std::string periodLinesText(const PeriodOutcome& outcome, std::string_view lineBreak)
{
    std::string text;
    for (const std::string& line : outcome.lines) {
        // Comparing addresses with the first line puts lineBreak only between lines; no lines give
        // an empty text.
        if (&line != &outcome.lines.front()) {
            text += lineBreak;
        }
        text += line;
    }
    return text;
}

std::string periodSentence(const PeriodOutcome& outcome)
{
    // An outcome without a period, whether a failure or nothing asked, gives an empty sentence, so
    // failure lines are reached only through periodLinesText.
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
