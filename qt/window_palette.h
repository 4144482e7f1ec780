#pragma once

#include <QPalette>
#include <optional>

namespace quendal {

// The captions' colours are fixed (black, red, blue, magenta, silver) and
// were chosen for a light face colour. Under a dark desktop theme this is
// the light palette the window uses instead; under a light one there is
// none and the window follows the platform.
std::optional<QPalette> lightPaletteInstead(const QPalette& platform);

}  // namespace quendal
