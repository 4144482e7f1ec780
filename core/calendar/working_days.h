#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calendar/date_value.h"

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

}  // namespace quendal
