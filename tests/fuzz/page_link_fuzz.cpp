// A page's link and the period section's fields, from text anyone can send
// or type: whatever is read must open, compute and write back as a link
// that reads again as the same.
//
// Input: the fragment, or, when it holds a newline, the period section's
// 起算日 text before it and its count's text after it (the first byte's low
// two bits pick the unit, the next bit the direction).
#include <cstdint>
#include <string_view>

#include "words/calculation_link.h"
#include "fuzz_input.h"
#include "memory_form.h"
#include "words/period_deadline.h"
#include "form/program.h"

namespace {

using namespace quendal;
using quendal::fuzzing::check;

void checkOutcome(const PeriodOutcome& outcome)
{
    // A computed period has its result's lines; anything else one line at most.
    if (outcome.period) {
        check(!outcome.lines.empty(), "a period without lines");
        check(!periodSentence(outcome).empty(), "a period without a sentence");
    } else {
        check(outcome.lines.size() <= 1, "more than one line for a bad input");
    }
}

void fuzzFields(std::string_view text, std::uint8_t choice)
{
    constexpr PeriodUnit units[] = {PeriodUnit::calendarDays, PeriodUnit::workdays, PeriodUnit::months,
                                    PeriodUnit::years};
    const PeriodDirection direction = (choice & 4) != 0 ? PeriodDirection::before : PeriodDirection::after;
    const std::size_t cut = text.find('\n');
    const PeriodOutcome outcome =
        periodOutcome(text.substr(0, cut), text.substr(cut + 1), units[choice & 3], direction);
    checkOutcome(outcome);
    if (outcome.period) {
        check(outcome.days.has_value(), "a period without its days");
        check(periodOutcome(*outcome.period).lines == outcome.lines, "a period computed two ways");
    }
}

void fuzzLink(std::string_view fragment)
{
    const std::optional<PageLink> link = readPageLink(fragment);
    if (!link) {
        return;
    }
    const DateValue today = dateFromParts({2026, 12, 13, 15, 4, 7}).value_or(0.0);
    testing::MemoryForm form{today, today};
    ProgramState program;
    onWindowCreated(form, program);
    const OpenedLink opened = openPageLink(form, fragment);
    check(opened.outcome != LinkOutcome::unreadable, "a readable link refused on opening");
    check(opened.period == link->period, "the period opened is not the one read");
    if (opened.period) {
        checkOutcome(periodOutcome(*opened.period));
    }
    const std::optional<PageLink> written = readPageLink(pageLinkOf(form, opened.period));
    check(written.has_value(), "a written link does not read");
    check(written && written->period == opened.period, "a written link loses its period");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.find('\n') != std::string_view::npos) {
        fuzzFields(text, size > 0 ? data[0] : 0);
    } else {
        fuzzLink(text);
    }
    return 0;
}
