#include "printout.h"

namespace quendal {

Printout::Printout() : section_(dom::byId("printout")) {}

void Printout::show(const std::vector<PrintoutLine>& lines)
{
    // Called on every change of the form: the copy is rebuilt only when a
    // line differs.
    if (lines == shown_) {
        return;
    }
    shown_ = lines;
    section_.call("replaceChildren");
    dom::JsValue list;  // the captioned lines since the last paragraph
    bool inList = false;
    for (const PrintoutLine& line : lines) {
        if (line.caption.empty()) {
            section_.call("append", dom::newTextElement("p", nullptr, line.text));
            inList = false;
            continue;
        }
        if (!inList) {
            list = dom::newElement("dl");
            section_.call("append", list);
            inList = true;
        }
        list.call("append", dom::newTextElement("dt", nullptr, line.caption));
        list.call("append", dom::newTextElement("dd", nullptr, line.text));
    }
}

}  // namespace quendal
