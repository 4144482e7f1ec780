#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calculator_form.h"

namespace quendal {

// The working days among the calendar days start..end (both counted, the
// times of day left out), as China's official calendar counts them, and
// the note on the years of the span it does not cover (UTF-8, empty when it
// covers them all).
struct SpanWorkdays {
    std::int32_t count;
    std::string uncoveredNote;
};

// Empty when the completion is before the start or either date is off the
// calendar.
std::optional<SpanWorkdays> spanWorkdays(DateValue start, DateValue end);

// The working days of the span the form's result stands for; empty unless
// the form shows a result (figuresAgree), so the count is never given for a
// figure being typed or under 出错！.
std::optional<SpanWorkdays> formWorkdays(const CalculatorForm& form);

// "5 天", or "10 天（2027 年的节假日安排尚未收录：只扣除了周末）" with the note.
std::string workdaysAmount(const SpanWorkdays& days);

// "其中工作日 5 天" and the note: the words beside the duration.
std::string workdaysPhrase(const SpanWorkdays& days);

// The line that stands on its own under a form: "工期 12 天，其中工作日 5 天"
// and the note; empty when the form shows no result.
std::string workdaysLine(const CalculatorForm& form);

}  // namespace quendal
