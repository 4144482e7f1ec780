#pragma once

#include <string>

#include "calculator_form.h"
#include "dom.h"

namespace quendal {

// The part of the page only a printed copy shows: the result's sentence,
// the four figures, the rule in words, the day it was printed and the link
// written out. Filled as text, never as markup.
class Printout final {
public:
    Printout();

    // ruleWords is the chosen rule's caption, link the page's full address
    // of the calculation (both UTF-8).
    void show(const CalculatorForm& form, const std::string& ruleWords, const std::string& link);

private:
    dom::val sentence_;
    dom::val start_;
    dom::val end_;
    dom::val duration_;
    dom::val interval_;
    dom::val rule_;
    dom::val printed_;
    dom::val link_;
};

}  // namespace quendal
