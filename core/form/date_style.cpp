#include "form/date_style.h"

namespace quendal {

DateStyle fittingDateStyle(int room, const std::function<int(DateStyle, const DateParts&)>& textWidth)
{
    const auto fits = [&](DateStyle style) {
        for (std::uint16_t month = 1; month <= 12; ++month) {
            for (std::uint16_t day = 22; day <= 28; ++day) {
                if (textWidth(style, DateParts{2026, month, day, 0, 0, 0}) > room) {
                    return false;
                }
            }
        }
        return true;
    };
    for (const DateStyle style : {DateStyle::localeLong, DateStyle::localeShortWholeYear}) {
        if (fits(style)) {
            return style;
        }
    }
    return DateStyle::yearMonthDay;
}

std::u16string withFourDigitYear(std::u16string_view pattern)
{
    std::u16string widened;
    bool quoted = false;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char16_t letter = pattern[at];
        if (letter == u'\'') {
            quoted = !quoted;  // '' inside or outside quotes toggles twice
        } else if (letter == u'y' && !quoted) {
            while (at + 1 < pattern.size() && pattern[at + 1] == u'y') {
                ++at;
            }
            widened += u"yyyy";
            continue;
        }
        widened += letter;
    }
    return widened;
}

}  // namespace quendal
