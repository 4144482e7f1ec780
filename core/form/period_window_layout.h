#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quendal {

// The 期限计算 window of the desktop programs, started on its own beside
// the calculator's (quendal --period), the same for every toolkit:
// geometry in layout pixels (96 dpi), texts UTF-8 with "&" before a
// caption's mnemonic. It computes as the user types or picks: the fields
// go to periodOutcome, the lines to the result box, and 复制 puts
// periodSentence on the clipboard.

enum class PeriodControlId : int {
    fromCaption = 200,
    fromBox,           // date picker, starting on today
    countCaption,
    countBox,          // N, digits (full-width ones as well)
    unitGroup,
    calendarDaysButton,
    workdaysButton,
    monthsButton,
    yearsButton,
    directionGroup,
    afterButton,
    beforeButton,
    resultCaption,
    resultBox,         // read-only, several lines, selectable
    coverageLabel,     // coveredYearsText()
    copyButton,
};

enum class PeriodControlKind { label, dateBox, entryBox, groupBox, radioButton, resultBox, button };

struct PeriodLayoutControl {
    PeriodControlId id;
    PeriodControlKind kind;
    int left;
    int top;
    int width;
    int height;
    const char* text;            // caption with its mnemonic; empty for boxes
    const char* accessibleName;  // what a screen reader names the control
};

inline constexpr std::string_view periodWindowTitle = "期限计算";
// The client area: the frame is the platform's.
inline constexpr int periodClientWidth = 440;
inline constexpr int periodClientHeight = 306;

inline constexpr std::size_t periodLayoutControlCount = 16;

// In Tab order: each caption directly before the control it names, the
// radio buttons of a group after its frame.
const std::array<PeriodLayoutControl, periodLayoutControlCount>& periodWindowLayout();

const PeriodLayoutControl& periodLayoutControl(PeriodControlId id);

// The argument that starts the period window instead of the calculator.
inline constexpr std::string_view periodWindowArgument = "--period";

}  // namespace quendal
