#pragma once

#include <cstdint>
#include <optional>

#include "calendar/date_value.h"

namespace quendal {

// Periods in months and years as the Civil Code counts them (art. 202): the
// period ends on the day of its last month that corresponds to the day it
// starts from, or on that month's last day where the month has no such day
// (2026-01-31 plus one month is 2026-02-28, never a day in March).

// 28 to 31.
int daysInMonth(int year, int month);

// The day in the month `months` months after `from`'s (before it when
// negative) with `from`'s day of the month, or that month's last day where
// it has none; time of day zero. A year is twelve months, so 2024-02-29 plus
// twelve is 2025-02-28. Empty when the month lies off the calendar.
std::optional<DateParts> correspondingDay(const DateParts& from, std::int64_t months);

}  // namespace quendal
