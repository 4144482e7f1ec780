/*
 * Converts between UTF-16 and UTF-8 with the system converters, and between UTF-16 and GBK Text by
 * going through UTF-8.
 */
#include "wide_text.h"

#include <windows.h>

namespace quendal {

std::string narrow(std::wstring_view wide)
{
    // The converters fail on zero-length input, so empty text returns at once.
    if (wide.empty()) {
        return {};
    }
    const int wideLength = static_cast<int>(wide.size());
    // The first call, with no buffer, returns the byte count needed; the second fills a string of
    // exactly that size. Lengths are explicit, so no terminator is counted or written.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring widen(std::string_view utf8)
{
    if (utf8.empty()) {
        return {};
    }
    const int utf8Length = static_cast<int>(utf8.size());
    // The same two passes as narrow, counting UTF-16 units instead of bytes.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Length, wide.data(), length);
    return wide;
}

std::wstring toWide(const Text& gbk)
{
    return widen(fromGbk(gbk));
}

Text toText(std::wstring_view wide)
{
    return toGbk(narrow(wide));
}

}  // namespace quendal
