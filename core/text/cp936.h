#pragma once

#include <bitset>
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

// The blocks of 256 code points (a code point's bits above the lowest
// eight) that a text's characters fall in.
using CodeBlocks = std::bitset<256>;

// Readies the codes of these blocks in one walk over the table, so that a
// text costs one walk however many blocks it touches; appendEncoded readies
// a block it meets unready on its own, one walk each.
void prepareEncoding(const CodeBlocks& blocks);

// Appends the one or two bytes of codePoint and returns true, or appends
// nothing and returns false when code page 936 lacks it.
bool appendEncoded(char32_t codePoint, std::string& out);

}  // namespace quendal::cp936
