/*
 * Reads the system's non-client message font once, then hands out copies of it rescaled to any
 * window's DPI.
 */
#include "message_font.h"

namespace quendal {

MessageFont::MessageFont() : systemScale_(DpiScale::ofSystem())
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    description_ = metrics.lfMessageFont;
}

LOGFONTW MessageFont::at(const DpiScale& scale) const
{
    LOGFONTW description = description_;
    // Only the height is converted, from system DPI to the given scale; every other field keeps
    // the system's value.
    description.lfHeight = systemScale_.toDpi(description_.lfHeight, scale);
    return description;
}

}  // namespace quendal
