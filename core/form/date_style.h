#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calendar/date_value.h"

namespace quendal {

// How a date box writes its date. The locale's long date is cut off in a box
// too narrow for it, which reads as a different date; a box whose longest
// long date does not fit falls back to the short date with the whole year
// (the range starts in year 100: two digits would be ambiguous), then to
// year-month-day.
enum class DateStyle {
    localeLong,
    localeShortWholeYear,
    yearMonthDay,
};

// The first style whose text of every sample day (a week in each month, so
// every weekday and month name) is at most `room` wide, as textWidth
// measures it; year-month-day when neither locale style fits. Chinese is
// measured too: a long date with the weekday ("2026年12月13日星期日") is
// wider than the box laid out for the one without.
DateStyle fittingDateStyle(int room, const std::function<int(DateStyle, const DateParts&)>& textWidth);

// A date pattern in the picture letters Windows and Qt share ('y' runs, text
// in single quotes) with every year written in four digits.
std::u16string withFourDigitYear(std::u16string_view pattern);

inline constexpr char16_t yearMonthDayPattern[] = u"yyyy-MM-dd";

}  // namespace quendal
