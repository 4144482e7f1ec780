#pragma once

#include <cstdint>

#include "dom.h"

namespace quendal {

// The banner label: one element that holds only the moving text, placed in
// whole CSS pixels. Its geometry is what was last written to it; nothing is
// written twice, and a step allocates nothing on the heap.
class Banner final {
public:
    Banner(dom::JsValue element, std::int32_t left, std::int32_t width);

    void setCaption(const Text& caption);
    std::int32_t left() const { return left_; }
    void setLeft(std::int32_t left);
    std::int32_t width() const { return width_; }
    void setWidth(std::int32_t width);

private:
    dom::JsValue element_;
    dom::JsValue style_;
    const dom::JsValue leftName_ = dom::JsValue("left");
    const dom::JsValue widthName_ = dom::JsValue("width");
    Text caption_;
    std::int32_t left_;
    std::int32_t width_;
};

}  // namespace quendal
