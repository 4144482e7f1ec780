/*
 * Reads and writes the URL fragment that carries a calculation and a period. readPageLink splits
 * the fragment into key=value pairs, percent-decodes both sides and slots each known key once. It
 * then reads the calculation keys (rule, start, end, days) and the period keys (from, n, unit,
 * dir) as two whole groups; any fault rejects the entire link. calculationLinkOf and pageLinkOf
 * write the same keys back. openPageLink applies a calculation to the form through selectRule and
 * the change handlers, and returns the period to its caller.
 */
#include "words/calculation_link.h"

#include <vector>

#include "form/duration_entry.h"
#include "text/number_text.h"
#include "form/recalculation.h"
#include "form/rule_selection.h"

namespace quendal {

namespace {

// Far above the longest valid fragment (about 85 bytes; a calculation's
// keys alone fully percent-encoded three times over), so a huge one is
// refused before any work.
constexpr std::size_t longestFragment = 256;

// The most days a duration can count from 0100-01-01 to 9999-12-31; a longer
// one could never give a date on the calendar.
constexpr std::int32_t longestDuration = 3615900;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Splitting on '&' and '=' happens before decoding, so %26 or %3D inside a value stays there. A
// '%' needs two hex digits after it, so a trailing "%4" fails, and '+' is kept as it is.
std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // high * 16 + low gives the byte, e.g. "%41" yields 0x41.
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

// With at most 7 digits the largest value, 9999999, fits in 32 bits, so the sum cannot wrap; empty
// text, signs and blanks are refused.
std::optional<std::uint32_t> digitsValue(std::string_view text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

std::optional<std::int32_t> readCount(std::string_view text, std::int32_t longest)
{
    // Leading zeros count toward the 7 digits, so "00000012" is refused although its value is 12;
    // a count of zero is refused too.
    const auto value = digitsValue(text, 7);
    if (!value || *value < 1 || *value > static_cast<std::uint32_t>(longest)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int32_t> readDays(std::string_view text)
{
    return readCount(text, longestDuration);
}

struct NamedUnit {
    PeriodUnit unit;
    const char* name;
};
// One table serves both reading and writing, so every unit name written is read back as the same
// unit.
constexpr NamedUnit unitNames[] = {{PeriodUnit::calendarDays, "day"},
                                   {PeriodUnit::workdays, "workday"},
                                   {PeriodUnit::months, "month"},
                                   {PeriodUnit::years, "year"}};

std::optional<PeriodUnit> readUnit(std::string_view text)
{
    for (const NamedUnit& named : unitNames) {
        if (text == named.name) {
            return named.unit;
        }
    }
    return std::nullopt;
}

const char* unitName(PeriodUnit unit)
{
    for (const NamedUnit& named : unitNames) {
        if (named.unit == unit) {
            return named.name;
        }
    }
    return "";
}

// No dir counts forward, as links did before counting back existed.
std::optional<PeriodDirection> readDirection(const std::optional<std::string>& text)
{
    if (!text || *text == "after") {
        return PeriodDirection::after;
    }
    if (*text == "before") {
        return PeriodDirection::before;
    }
    return std::nullopt;
}

// Matches the decimal form of the enum's value, so link numbers follow CalcRule's values and "01"
// never matches.
std::optional<CalcRule> readRule(std::string_view text)
{
    for (const CalcRule rule : allRules) {
        if (text == std::to_string(static_cast<int>(rule))) {
            return rule;
        }
    }
    return std::nullopt;
}

// Always gives at least one part: "" gives one empty part and "a&&b" an empty middle one, which
// linkTexts then refuses because it has no '='.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::string dayText(DateValue date)
{
    const auto parts = partsFromDate(date);
    return parts ? isoDay(*parts) : std::string{};
}

// The day with the time of day of reference, as a date box keeps it.
DateValue dayAt(const DateParts& day, DateValue reference)
{
    // If the day combined with that time makes no valid date, reference itself is returned.
    DateParts parts = day;
    if (const auto time = partsFromDate(reference)) {
        parts.hour = time->hour;
        parts.minute = time->minute;
        parts.second = time->second;
    }
    return dateFromParts(parts).value_or(reference);
}

struct LinkTexts {
    std::optional<std::string> rule, start, end, days, from, n, unit, dir;
};

// Each key's text, once each; empty for a fragment that is not key=value
// pairs of known keys.
std::optional<LinkTexts> linkTexts(std::string_view fragment)
{
    LinkTexts texts;
    for (const std::string_view pair : split(fragment, '&')) {
        const std::vector<std::string_view> keyAndValue = split(pair, '=');
        // "a=b=c" and a bare "a" both fail here.
        if (keyAndValue.size() != 2) {
            return std::nullopt;
        }
        const auto key = percentDecoded(keyAndValue[0]);
        const auto value = percentDecoded(keyAndValue[1]);
        if (!key || !value) {
            return std::nullopt;
        }
        // Keys are compared after decoding, so "%72ule" counts as rule. An unknown key gives
        // nullptr and a repeated key finds its slot already filled; both refuse the link.
        std::optional<std::string>* slot = *key == "rule"    ? &texts.rule
                                           : *key == "start" ? &texts.start
                                           : *key == "end"   ? &texts.end
                                           : *key == "days"  ? &texts.days
                                           : *key == "from"  ? &texts.from
                                           : *key == "n"     ? &texts.n
                                           : *key == "unit"  ? &texts.unit
                                           : *key == "dir"   ? &texts.dir
                                                             : nullptr;
        if (!slot || slot->has_value()) {
            return std::nullopt;
        }
        *slot = *value;
    }
    return texts;
}

std::optional<CalculationLink> readCalculation(const LinkTexts& texts)
{
    const auto rule = texts.rule ? readRule(*texts.rule) : std::nullopt;
    if (!rule) {
        return std::nullopt;
    }
    // The dates a rule starts from are required, the one it computes is not taken.
    const bool takesStart = *rule != CalcRule::fromEndAndDuration;
    const bool takesEnd = *rule != CalcRule::fromStartAndDuration;
    const bool takesDays = *rule != CalcRule::fromBothDates;
    if (texts.start.has_value() != takesStart || texts.end.has_value() != takesEnd || (texts.days && !takesDays)) {
        return std::nullopt;
    }
    CalculationLink link;
    link.rule = *rule;
    // The assignment stores the parsed day, and the test refuses any text isoDayParts cannot read.
    if (texts.start && !(link.start = isoDayParts(*texts.start))) {
        return std::nullopt;
    }
    if (texts.end && !(link.end = isoDayParts(*texts.end))) {
        return std::nullopt;
    }
    if (texts.days && !(link.days = readDays(*texts.days))) {
        return std::nullopt;
    }
    return link;
}

std::optional<Period> readPeriod(const LinkTexts& texts)
{
    if (!texts.from || !texts.n || !texts.unit) {
        return std::nullopt;
    }
    const auto from = isoDayParts(*texts.from);
    const auto count = readCount(*texts.n, longestPeriod);
    const auto unit = readUnit(*texts.unit);
    const auto direction = readDirection(texts.dir);
    if (!from || !count || !unit || !direction) {
        return std::nullopt;
    }
    return Period{*from, *count, *unit, *direction};
}

}  // namespace

std::optional<PageLink> readPageLink(std::string_view fragment)
{
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    // The length cap is checked after the '#' is dropped, and an empty fragment is refused here as
    // well.
    if (fragment.empty() || fragment.size() > longestFragment) {
        return std::nullopt;
    }
    const auto texts = linkTexts(fragment);
    if (!texts) {
        return std::nullopt;
    }
    // Each part is read whole once any of its keys is there.
    PageLink link;
    // A link may carry either group alone or both. A group is read only when one of its keys is
    // present, so a lone dir makes the whole period required and fails without from.
    if (texts->rule || texts->start || texts->end || texts->days) {
        if (!(link.calculation = readCalculation(*texts))) {
            return std::nullopt;
        }
    }
    if (texts->from || texts->n || texts->unit || texts->dir) {
        if (!(link.period = readPeriod(*texts))) {
            return std::nullopt;
        }
    }
    return link;
}

std::string calculationLinkOf(const CalculatorForm& form)
{
    // The last checked rule wins, and with no rule checked the link says fromBothDates.
    CalcRule rule = CalcRule::fromBothDates;
    for (const CalcRule each : allRules) {
        if (form.ruleChecked(each)) {
            rule = each;
        }
    }
    std::string link = "rule=" + std::to_string(static_cast<int>(rule));
    if (rule != CalcRule::fromEndAndDuration) {
        link += "&start=" + dayText(form.startDate());
    }
    if (rule != CalcRule::fromStartAndDuration) {
        link += "&end=" + dayText(form.endDate());
    }
    if (rule != CalcRule::fromBothDates) {
        // Only a duration the link can carry; a box being emptied gives the rule and date alone.
        const Text duration = form.durationText();
        // readDays accepts only plain ASCII digits from 1 to 3615900, so the value needs no
        // percent-encoding; full-width digits or blanks leave days out.
        if (readDays(duration)) {
            link += "&days=" + duration;
        }
    }
    return link;
}

void openCalculation(CalculatorForm& form, const CalculationLink& link)
{
    // The start box's time of day is read before selectRule runs, so both opened dates keep that
    // time.
    const DateValue timeOfDay = form.startDate();
    selectRule(form, link.rule);
    if (link.start) {
        // Each value set is followed by its handler, as if the user had changed it, so recalculate
        // runs after each step. Days come last and go to onDurationKeyDown as an Enter press.
        form.setStartDate(dayAt(*link.start, timeOfDay));
        onStartDateChanged(form);
    }
    if (link.end) {
        form.setEndDate(dayAt(*link.end, timeOfDay));
        onEndDateChanged(form);
    }
    if (link.days) {
        form.setDurationText(integerToText(*link.days));
        onDurationKeyDown(form, enterKeyCode, 0);
    }
}

std::string pageLinkOf(const CalculatorForm& form, const std::optional<Period>& period)
{
    std::string link = calculationLinkOf(form);
    if (period) {
        link += "&from=" + isoDay(period->from) + "&n=" + std::to_string(period->count) + "&unit=" +
                unitName(period->unit);
        // dir is written only for before, because a link without it reads as after.
        if (period->direction == PeriodDirection::before) {
            link += "&dir=before";
        }
    }
    return link;
}

OpenedLink openPageLink(CalculatorForm& form, std::string_view fragment)
{
    // An empty fragment or a bare '#' counts as no link at all, kept apart from a link that fails
    // to read.
    if (fragment.empty() || fragment == "#") {
        return {LinkOutcome::noLink, std::nullopt};
    }
    const auto link = readPageLink(fragment);
    if (!link) {
        return {LinkOutcome::unreadable, std::nullopt};
    }
    if (link->calculation) {
        openCalculation(form, *link->calculation);
    }
    // The period is returned, not applied: only the calculation touches the form.
    return {LinkOutcome::opened, link->period};
}

const Text& unreadableLinkText()
{
    // Converted to GBK once, on first use.
    static const Text text = toGbk("这个链接无法读取，已按初始状态打开。");
    return text;
}

}  // namespace quendal
