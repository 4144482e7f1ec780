#pragma once

#include <cstdint>

#include "form/date_change_gate.h"
#include "calendar/date_value.h"

namespace quendal::testing {

// A tick counter the test moves by hand.
class FakeClock final : public TickClock {
public:
    std::uint32_t now() const override { return ticks; }
    std::uint32_t ticks = 1000;
};

// A calendar date at a time of day (15:04:07 unless given); the date must
// lie on the calendar.
inline DateValue at(int y, int m, int d, int hh = 15, int mm = 4, int ss = 7)
{
    return dateFromParts({static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
                          static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(hh),
                          static_cast<std::uint16_t>(mm), static_cast<std::uint16_t>(ss)})
        .value();
}

}  // namespace quendal::testing
