#include "calendar/months.h"

namespace quendal {

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int daysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

std::optional<DateParts> correspondingDay(const DateParts& from, std::int64_t months)
{
    // Months counted from January of year 0: the calendar's are
    // [100 * 12, 9999 * 12 + 11]. A shift of any int64 far past them is
    // refused before it is added, so nothing wraps.
    constexpr std::int64_t firstMonth = 100 * 12;
    constexpr std::int64_t lastMonth = 9999 * 12 + 11;
    const std::int64_t start = std::int64_t{from.year} * 12 + (from.month - 1);
    if (months > lastMonth - start || months < firstMonth - start) {
        return std::nullopt;
    }
    const std::int64_t target = start + months;  // [firstMonth, lastMonth]
    const int year = static_cast<int>(target / 12);
    const int month = static_cast<int>(target % 12) + 1;
    const int day = from.day <= daysInMonth(year, month) ? from.day : daysInMonth(year, month);
    return DateParts{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                     static_cast<std::uint16_t>(day), 0, 0, 0};
}

}  // namespace quendal
