#include "text/text.h"

#include <algorithm>
#include <climits>

#include "text/cp936.h"

namespace quendal {

std::int32_t textLength(const Text& t)
{
    return static_cast<std::int32_t>(std::min<std::size_t>(t.size(), INT32_MAX));
}

Text leftBytes(const Text& t, std::int32_t n)
{
    if (n <= 0) {
        return {};
    }
    return t.substr(0, static_cast<std::size_t>(n));
}

namespace {

constexpr char32_t notACharacter = 0xFFFFFFFF;

// Reads the UTF-8 character at pos and moves pos past it. A malformed sequence
// gives notACharacter and pos moves past its longest valid beginning (at least
// one byte), so the bytes after it are read afresh, one '?' for each fault.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int continuationBytes = 0;
    char32_t value = 0;
    // Range of the first continuation byte: narrower after E0, ED, F0 and F4,
    // which rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuationBytes = 1;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuationBytes = 2;
        value = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuationBytes = 3;
        value = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return notACharacter;
    }
    for (int i = 0; i < continuationBytes; ++i) {
        if (pos == utf8.size()) {
            return notACharacter;
        }
        const auto next = static_cast<unsigned char>(utf8[pos]);
        if (next < low || next > high) {
            return notACharacter;
        }
        value = (value << 6) | (next & 0x3Fu);
        ++pos;
        low = 0x80;
        high = 0xBF;
    }
    return value;
}

void appendUtf8(char16_t codePoint, std::string& out)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

Text toGbk(std::string_view utf8)
{
    cp936::CodeBlocks blocks;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t codePoint = nextCodePoint(utf8, pos);
        if (codePoint >= 0x80 && codePoint <= 0xFFFF) {
            blocks.set(codePoint >> 8);
        }
    }
    cp936::prepareEncoding(blocks);

    Text gbk;
    gbk.reserve(utf8.size());  // no character grows: 1 -> 1, 2 or 3 -> 2, 4 -> '?'
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t codePoint = nextCodePoint(utf8, pos);
        if (codePoint == notACharacter || !cp936::appendEncoded(codePoint, gbk)) {
            gbk += '?';
        }
    }
    return gbk;
}

std::string fromGbk(const Text& gbk)
{
    std::string utf8;
    utf8.reserve(gbk.size() + gbk.size() / 2);
    std::size_t pos = 0;
    while (pos < gbk.size()) {
        const auto byte = static_cast<unsigned char>(gbk[pos++]);
        if (byte < 0x80) {
            utf8 += static_cast<char>(byte);
            continue;
        }
        char16_t codePoint = 0;
        if (!cp936::isLeadByte(byte)) {
            codePoint = cp936::decodeHighByte(byte);
        } else if (pos < gbk.size()) {
            // A lead byte always takes the byte after it, even one that cannot
            // be a trail byte: the pair is one character everywhere else too.
            codePoint = cp936::decode(byte, static_cast<unsigned char>(gbk[pos++]));
        }
        if (codePoint == 0) {
            utf8 += '?';
        } else {
            appendUtf8(codePoint, utf8);
        }
    }
    return utf8;
}

}  // namespace quendal
