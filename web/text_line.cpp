/*
 * Shows one line of text in a page element, rewriting it only when the text differs.
 */
#include "text_line.h"

namespace quendal {

TextLine::TextLine(const char* id) : element_(dom::byId(id)) {}

void TextLine::show(std::string line)
{
    if (line == shown_) {
        return;
    }
    shown_ = std::move(line);
    element_.set("textContent", shown_);
    // An empty line hides the element.
    element_.set("hidden", shown_.empty());
}

}  // namespace quendal
