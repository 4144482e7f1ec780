#pragma once

#include <string>

namespace quendal {

// Passes the result on: with the browser's share sheet where there is one
// (phones), else as text on the clipboard, then says in the page's notice
// line (read out by screen readers) what was done. Both are UTF-8; link is
// the page's full address of the calculation.
void shareResult(const std::string& sentence, const std::string& link);

}  // namespace quendal
