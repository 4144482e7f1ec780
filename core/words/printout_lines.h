#pragma once

#include <string>
#include <vector>

#include "form/calculator_form.h"

namespace quendal {

// One line of a printed copy, in UTF-8: a caption and its text ("工期天数",
// "45"), or a text standing alone (the sentence) with an empty caption.
struct PrintoutLine {
    std::string caption;
    std::string text;

    bool operator==(const PrintoutLine& other) const { return caption == other.caption && text == other.text; }
};

// The calculation's lines: its sentence, the four figures as the form shows
// them, the working days where the figures agree with the dates, and the
// chosen rule in words.
std::vector<PrintoutLine> calculationPrintoutLines(const CalculatorForm& form);

// The whole printed copy: the results' lines as given (the calculation's,
// then those of any other result the page shows), then the day it is
// printed and the link written out (the page's full address of the state).
std::vector<PrintoutLine> printoutLines(std::vector<PrintoutLine> results, DateValue printedOn,
                                        const std::string& link);

}  // namespace quendal
