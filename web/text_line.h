#pragma once

#include <string>

#include "dom.h"

namespace quendal {

// A paragraph of the page that shows one line of the core's words, hidden
// while there is none; written only when the words change, so that a live
// region is not read out again for nothing new.
class TextLine final {
public:
    explicit TextLine(const char* id);

    void show(std::string line);

private:
    dom::JsValue element_;
    std::string shown_;
};

}  // namespace quendal
