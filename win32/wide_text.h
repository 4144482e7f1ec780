#pragma once

#include <string>
#include <string_view>

#include "text/text.h"

namespace quendal {

// The one crossing between the window's UTF-16 and the calculator's GBK
// texts (through the core's UTF-8 bridge).
std::wstring toWide(const Text& gbk);
Text toText(std::wstring_view wide);

// Source literals are UTF-8; so is what the core reads as typed.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);

}  // namespace quendal
