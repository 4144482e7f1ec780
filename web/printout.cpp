#include "printout.h"

namespace quendal {

namespace {

dom::JsValue textElement(const char* tag, const std::string& text)
{
    dom::JsValue element = dom::document().call("createElement", std::string(tag));
    element.set("textContent", text);
    return element;
}

}  // namespace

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
            section_.call("append", textElement("p", line.text));
            inList = false;
            continue;
        }
        if (!inList) {
            list = dom::document().call("createElement", std::string("dl"));
            section_.call("append", list);
            inList = true;
        }
        list.call("append", textElement("dt", line.caption));
        list.call("append", textElement("dd", line.text));
    }
}

}  // namespace quendal
