#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form/calculator_form.h"
#include "words/period_deadline.h"

namespace quendal {

// A calculation as a link's fragment carries it, in ASCII that stays
// readable where a chat app shows the link:
//   rule=1&start=2026-12-13&end=2027-01-26
//   rule=2&start=2026-12-13&days=45
//   rule=3&end=2027-01-26&days=45
// Each rule takes only the dates it starts from; days is the typed duration
// and may be left out (the rule and date alone, nothing computed yet).
struct CalculationLink {
    CalcRule rule = CalcRule::fromBothDates;
    std::optional<DateParts> start;  // a calendar day, time of day zero
    std::optional<DateParts> end;
    std::optional<std::int32_t> days;

    friend bool operator==(const CalculationLink& a, const CalculationLink& b)
    {
        return a.rule == b.rule && a.start == b.start && a.end == b.end && a.days == b.days;
    }
};

// A page's link: a calculation, a period counted from a day, or both, the
// period's keys after the calculation's:
//   from=2026-09-30&n=5&unit=workday
//   rule=1&start=2026-12-13&end=2027-01-26&from=2026-12-13&n=28&unit=day
// A period takes from, n and unit: day (日历天), workday (工作日), month
// (个月) or year (年); dir=before counts back from the day, dir=after or no
// dir forward:
//   from=2026-10-12&n=7&unit=day&dir=before
struct PageLink {
    std::optional<CalculationLink> calculation;
    std::optional<Period> period;

    friend bool operator==(const PageLink& a, const PageLink& b)
    {
        return a.calculation == b.calculation && a.period == b.period;
    }
};

// What a fragment names (with or without its leading '#'); empty when it
// names nothing exactly: an unknown, repeated or missing key, a key the rule
// does not take, a date off the calendar or not written YYYY-MM-DD, a
// duration or a period that is not a whole number of days the calendar can
// hold, an unknown unit or direction, broken percent-encoding, or a text far longer than
// any such link.
std::optional<PageLink> readPageLink(std::string_view fragment);

// The fragment (without '#') of what the form shows now.
std::string calculationLinkOf(const CalculatorForm& form);

// The same followed by the period's keys, where a period has been computed.
std::string pageLinkOf(const CalculatorForm& form, const std::optional<Period>& period);

// Brings the form into the linked state the way a user would: chooses the
// rule, sets the dates (each box keeping the start box's time of day),
// types the duration and presses Enter in it. The rule's choice may move the
// focus; the caller restores its own.
void openCalculation(CalculatorForm& form, const CalculationLink& link);

// What a page does with its address's fragment at start-up: opens the
// calculation it names in the form and hands back the period it names, for
// the page's period section to show.
enum class LinkOutcome { noLink, opened, unreadable };
struct OpenedLink {
    LinkOutcome outcome;
    std::optional<Period> period;
};
OpenedLink openPageLink(CalculatorForm& form, std::string_view fragment);

// The line shown under the form when the fragment named nothing (GBK).
const Text& unreadableLinkText();

}  // namespace quendal
