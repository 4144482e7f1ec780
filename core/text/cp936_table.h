#pragma once

#include <cstdint>

// Code page 936 as a Chinese Windows decodes it, written by
// scripts/generate-cp936-table into cp936_table.cpp. 0 marks a byte or code
// that is not a character.
namespace quendal::cp936 {

// Bytes 0x80..0xFF read on their own; 0x81..0xFE are lead bytes, so only 0x80
// (the euro sign) is a character here.
constexpr int singleByteCount = 128;
extern const std::uint16_t singleByteTable[singleByteCount];

// Two-byte codes: a row per lead byte 0x81..0xFE, a column per trail byte
// 0x40..0x7E and 0x80..0xFE (0x7F is never a trail byte).
constexpr int leadCount = 126;
constexpr int trailCount = 190;
extern const std::uint16_t doubleByteTable[leadCount][trailCount];

}  // namespace quendal::cp936
