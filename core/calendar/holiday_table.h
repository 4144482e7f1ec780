#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quendal {

// One day that the State Council's notices make other than its weekday
// would: a day off of a holiday period (weekend days inside the period
// included), or a Saturday or Sunday worked for one.
struct HolidayTableDay {
    std::uint16_t year;
    std::uint8_t month;
    std::uint8_t day;
    bool dayOff;          // else a weekend day worked
    std::uint8_t period;  // index into HolidayTable::periods
};

// The official calendar of firstYear..lastYear, written by
// scripts/generate-holiday-table into holiday_table.cpp; days in date order.
struct HolidayTable {
    int firstYear;
    int lastYear;
    const std::string_view* periods;  // UTF-8 names: "春节", "国庆节、中秋节"
    std::size_t periodCount;
    const HolidayTableDay* days;
    std::size_t dayCount;
};

const HolidayTable& holidayTable();

}  // namespace quendal
