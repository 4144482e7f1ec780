/*
 * Keeps a page element's text and its left and width styles in step with its fields. The
 * constructor writes both geometry values once, and each setter touches the page only when its
 * value changes.
 */
#include "banner.h"

namespace quendal {

Banner::Banner(dom::JsValue element, std::int32_t left, std::int32_t width)
    : element_(std::move(element)), style_(element_["style"]), left_(left), width_(width)
{
    dom::setPixels(style_, leftName_, left_);
    dom::setPixels(style_, widthName_, width_);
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
        dom::setPixels(style_, leftName_, left_);
    }
}

void Banner::setWidth(std::int32_t width)
{
    if (width != width_) {
        width_ = width;
        dom::setPixels(style_, widthName_, width_);
    }
}

}  // namespace quendal
