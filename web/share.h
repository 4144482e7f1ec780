#pragma once

#include <string>

namespace quendal {

// Passes the result on: with the browser's share sheet where there is one
// (phones), else as text on the clipboard, then says in the page's notice
// line (read out by screen readers) what was done. sentence is UTF-8;
// fragment is the calculation's link without '#', put after the page's own
// address.
void shareResult(const std::string& sentence, const std::string& fragment);

}  // namespace quendal
