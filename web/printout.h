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
    dom::JsValue sentence_;
    dom::JsValue start_;
    dom::JsValue end_;
    dom::JsValue duration_;
    dom::JsValue interval_;
    dom::JsValue rule_;
    dom::JsValue printed_;
    dom::JsValue link_;
};

}  // namespace quendal
