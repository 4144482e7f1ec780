#pragma once

#include <string>

// Lookups in code page 936 as a Chinese Windows defines it; the byte-by-byte
// walk over a text is the caller's.
namespace quendal::cp936 {

// 0x81..0xFE: the byte and the one after it form a single character code.
bool isLeadByte(unsigned char byte);

// The character of a byte 0x80..0xFF read on its own (0 for ASCII, which
// needs no table), or of a two-byte code; 0 when it is not a character.
char16_t decodeHighByte(unsigned char byte);
char16_t decode(unsigned char lead, unsigned char trail);

// Appends the one or two bytes of codePoint and returns true, or appends
// nothing and returns false when code page 936 lacks it.
bool appendEncoded(char32_t codePoint, std::string& out);

}  // namespace quendal::cp936
