#pragma once

#include <windows.h>

#include "dpi_scale.h"

namespace quendal {

// The system's message font, the default font of the program's windows:
// read once, at the system's DPI, and given at whatever DPI a window has.
class MessageFont {
public:
    MessageFont();

    LOGFONTW at(const DpiScale& scale) const;

private:
    DpiScale systemScale_;
    LOGFONTW description_{};
};

}  // namespace quendal
