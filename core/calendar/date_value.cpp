#include "calendar/date_value.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace quendal {

namespace {

constexpr double secondAsDays = 1.1574074074074073e-05;     // 1 / 86400
constexpr double halfSecondAsDays = 5.787037037037037e-06;  // 0.5 / 86400
constexpr std::int64_t secondsPerDay = 86400;

// Days between 0000-03-01 (proleptic Gregorian) and 1899-12-30.
constexpr std::int64_t epochShift = 693899;

bool isLeapYear(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int64_t daysInMonth(std::int64_t year, std::int64_t month)
{
    static constexpr std::int64_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// Day number (0 = 1899-12-30) to the proleptic Gregorian date, counting in
// 400-year eras that start on 0000-03-01 so that leap days fall at the end.
DateParts civilFromDayNumber(std::int64_t dayNumber)
{
    const std::int64_t z = dayNumber + epochShift;   // >= 0 in range
    const std::int64_t era = z / 146097;             // [0, 25]
    const std::int64_t dayOfEra = z - era * 146097;  // [0, 146096]
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const std::int64_t dayOfYear =
        dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);     // [0, 365]
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;            // [0, 11], 0 = March
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;  // [1, 31]
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return DateParts{static_cast<std::uint16_t>(year),
                     static_cast<std::uint16_t>(month),
                     static_cast<std::uint16_t>(day),
                     0,
                     0,
                     0};
}

}  // namespace

double toLinearDays(DateValue d)
{
    if (d >= 0) {
        return d;
    }
    const double c = std::ceil(d);
    return c - (d - c);
}

DateValue fromLinearDays(double x)
{
    if (x >= 0) {
        return x;
    }
    const double f = std::floor(x);
    return f + (f - x);
}

namespace {

// Every moment of 0100-01-01 is on the calendar. Its later times lie below
// minDateValue as reals (values before 1899 go down), so the first day is
// bounded in linear days; a plain comparison would cut its time of day off,
// and a date carried on from it would then count one day short.
bool beforeCalendar(DateValue d)
{
    // The first test also catches -infinity, whose linear day count is NaN.
    return d <= minDateValue - 1.0 || toLinearDays(d) < minDateValue;
}

}  // namespace

DateValue clampDate(DateValue d)
{
    if (d > maxDateValue) {
        return maxDateValue;
    }
    if (beforeCalendar(d)) {
        return minDateValue;
    }
    return d;
}

DateValue addDays(DateValue date, std::int32_t n)
{
    if (n == 0) {
        return date;
    }
    return fromLinearDays(toLinearDays(clampDate(date)) + n);
}

double daysBetween(DateValue a, DateValue b)
{
    if (a == b) {
        return 0.0;
    }
    return toLinearDays(clampDate(a)) - toLinearDays(clampDate(b));
}

std::optional<DateValue> dateFromParts(const DateParts& parts)
{
    const std::int64_t year = parts.year;
    const std::int64_t month = parts.month;
    const std::int64_t day = parts.day;
    if (year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        parts.hour > 23 || parts.minute > 59 || parts.second > 59) {
        return std::nullopt;
    }
    static constexpr std::int64_t daysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Leap days up to and including this year, less this year's own one
    // while its February 29 is still ahead.
    const std::int64_t dayNumber = year * 365 + year / 4 - year / 100 + year / 400 +
                                   daysBeforeMonth[month - 1] + day -
                                   (isLeapYear(year) && month <= 2 ? 1 : 0) - 693959;
    const double fraction =
        static_cast<double>(parts.hour * 3600 + parts.minute * 60 + parts.second) * secondAsDays;
    const double whole = static_cast<double>(dayNumber);
    return dayNumber >= 0 ? whole + fraction : whole - fraction;
}

std::optional<DateParts> partsFromDate(DateValue d)
{
    if (std::isnan(d) || beforeCalendar(d) || d > maxDateValue) {
        return std::nullopt;
    }
    const double rounded = d > 0 ? d + halfSecondAsDays : d - halfSecondAsDays;
    std::int64_t dayNumber = static_cast<std::int64_t>(std::trunc(rounded));
    const double magnitude = std::fabs(rounded);
    std::int64_t seconds = static_cast<std::int64_t>((magnitude - std::floor(magnitude)) * secondsPerDay);
    // A fraction a hair below 1 can round up to a whole day: that moment is
    // midnight of the next calendar day.
    if (seconds >= secondsPerDay) {
        seconds = 0;
        ++dayNumber;
    }
    // Before 1899-12-30, rounding a moment just before midnight away from
    // zero crosses into the next larger day number, which lies two days
    // back; the moment is midnight of the following calendar day.
    const auto unrounded = static_cast<std::int64_t>(std::trunc(d));
    if (d < 0 && dayNumber != unrounded) {
        dayNumber = unrounded + 1;
        seconds = 0;
    }
    DateParts parts = civilFromDayNumber(dayNumber);
    parts.hour = static_cast<std::uint16_t>(seconds / 3600);
    parts.minute = static_cast<std::uint16_t>(seconds / 60 % 60);
    parts.second = static_cast<std::uint16_t>(seconds % 60);
    return parts;
}

std::string isoDay(const DateParts& parts)
{
    char buffer[24];  // room for any three uint16 fields
    std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02u", static_cast<unsigned>(parts.year),
                  static_cast<unsigned>(parts.month), static_cast<unsigned>(parts.day));
    return buffer;
}

std::optional<DateParts> isoDayParts(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    std::uint16_t fields[3] = {};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t widths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        for (const char c : text.substr(starts[i], widths[i])) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            fields[i] = static_cast<std::uint16_t>(fields[i] * 10 + (c - '0'));  // [0, 9999]
        }
    }
    const DateParts parts{fields[0], fields[1], fields[2], 0, 0, 0};
    const auto value = dateFromParts(parts);
    if (!value || !partsFromDate(*value)) {
        return std::nullopt;  // not a day, or before 0100-01-01
    }
    return parts;
}

DateValue currentDateTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    const DateParts parts{static_cast<std::uint16_t>(local.tm_year + 1900),
                          static_cast<std::uint16_t>(local.tm_mon + 1),
                          static_cast<std::uint16_t>(local.tm_mday),
                          static_cast<std::uint16_t>(local.tm_hour), static_cast<std::uint16_t>(local.tm_min),
                          // a leap second reads as the last ordinary one
                          static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec)};
    return dateFromParts(parts).value_or(0.0);
}

}  // namespace quendal
