#pragma once

#include <optional>
#include <string>

#include "calendar/working_days.h"
#include "form/calculator_form.h"

namespace quendal {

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
