#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculator_form.h"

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

// The calculation a fragment names (with or without its leading '#'); empty
// when it names none exactly: an unknown, repeated or missing key, a key the
// rule does not take, a date off the calendar or not written YYYY-MM-DD, a
// duration that is not a whole number of days the calendar can hold, broken
// percent-encoding, or a text far longer than any such link.
std::optional<CalculationLink> readCalculationLink(std::string_view fragment);

// The fragment (without '#') of what the form shows now.
std::string calculationLinkOf(const CalculatorForm& form);

// Brings the form into the linked state the way a user would: chooses the
// rule, sets the dates (each box keeping the start box's time of day),
// types the duration and presses Enter in it. The rule's choice may move the
// focus; the caller restores its own.
void openCalculation(CalculatorForm& form, const CalculationLink& link);

// What a page does with its address's fragment at start-up.
enum class LinkOutcome { noLink, opened, unreadable };
LinkOutcome openCalculationFromFragment(CalculatorForm& form, std::string_view fragment);

// The line shown under the form when the fragment named no calculation (GBK).
const Text& unreadableLinkText();

}  // namespace quendal
