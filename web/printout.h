#pragma once

#include <vector>

#include "dom.h"
#include "words/printout_lines.h"

namespace quendal {

// The part of the page only a printed copy shows: the lines the core
// describes, a line without a caption as a paragraph, captioned ones as a
// list of terms and their texts. Filled as text, never as markup.
class Printout final {
public:
    Printout();

    void show(const std::vector<PrintoutLine>& lines);

private:
    dom::JsValue section_;
    std::vector<PrintoutLine> shown_;
};

}  // namespace quendal
