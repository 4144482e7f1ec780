#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/date_value.h"

namespace quendal::testing {

// A calendar date at a time of day (midnight unless given); a date off the
// calendar fails the test that asked for it and gives 0.
inline DateValue date(std::uint16_t y, std::uint16_t m, std::uint16_t d, std::uint16_t hh = 0,
                      std::uint16_t mm = 0, std::uint16_t ss = 0)
{
    const auto value = dateFromParts({y, m, d, hh, mm, ss});
    EXPECT_TRUE(value.has_value()) << y << '-' << m << '-' << d;
    return value.value_or(0.0);
}

}  // namespace quendal::testing
