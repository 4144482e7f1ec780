#include "banner.h"

namespace quendal {

Banner::Banner(dom::val element, std::int32_t left, std::int32_t width)
    : element_(std::move(element)), left_(left), width_(width)
{
    dom::setPixels(element_, "left", left_);
    dom::setPixels(element_, "width", width_);
}

void Banner::setCaption(const Text& caption)
{
    if (caption == caption_) {
        return;  // the page shows it already
    }
    caption_ = caption;
    element_.set("textContent", dom::toJs(caption_));
}

void Banner::setLeft(std::int32_t left)
{
    if (left != left_) {
        left_ = left;
        dom::setPixels(element_, "left", left_);
    }
}

void Banner::setWidth(std::int32_t width)
{
    if (width != width_) {
        width_ = width;
        dom::setPixels(element_, "width", width_);
    }
}

}  // namespace quendal
