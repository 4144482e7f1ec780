#include "cp936.h"

#include <cstdint>
#include <vector>

#include "cp936_table.h"

namespace quendal::cp936 {

namespace {

constexpr unsigned char firstLead = 0x81;
constexpr unsigned char firstHighByte = 0x80;
constexpr unsigned char firstTrail = 0x40;

// Column of a trail byte in the table, or -1: 0x40..0x7E, then 0x80..0xFE.
int trailColumn(unsigned char trail)
{
    if (trail < firstTrail || trail == 0x7F || trail == 0xFF) {
        return -1;
    }
    return trail < 0x7F ? trail - firstTrail : trail - firstTrail - 1;
}

unsigned char trailByte(int column)
{
    return static_cast<unsigned char>(column < 0x7F - firstTrail ? column + firstTrail
                                                                 : column + firstTrail + 1);
}

// The code of every BMP code point, 0 where there is none; a code below 0x100
// is a single byte. Built once from the decoding table so the two directions
// cannot disagree.
std::vector<std::uint16_t> buildEncodingTable()
{
    std::vector<std::uint16_t> codes(0x10000, 0);
    for (int i = 0; i < singleByteCount; ++i) {
        if (singleByteTable[i] != 0) {
            codes[singleByteTable[i]] = static_cast<std::uint16_t>(firstHighByte + i);
        }
    }
    for (int row = 0; row < leadCount; ++row) {
        for (int column = 0; column < trailCount; ++column) {
            if (doubleByteTable[row][column] != 0) {
                codes[doubleByteTable[row][column]] =
                    static_cast<std::uint16_t>(((firstLead + row) << 8) | trailByte(column));
            }
        }
    }
    return codes;
}

}  // namespace

bool isLeadByte(unsigned char byte)
{
    return byte >= firstLead && byte <= 0xFE;
}

char16_t decodeHighByte(unsigned char byte)
{
    return byte < firstHighByte ? char16_t{0} : char16_t{singleByteTable[byte - firstHighByte]};
}

char16_t decode(unsigned char lead, unsigned char trail)
{
    const int column = trailColumn(trail);
    if (!isLeadByte(lead) || column < 0) {
        return 0;
    }
    return doubleByteTable[lead - firstLead][column];
}

bool appendEncoded(char32_t codePoint, std::string& out)
{
    if (codePoint < firstHighByte) {
        out += static_cast<char>(codePoint);
        return true;
    }
    static const std::vector<std::uint16_t> encodingTable = buildEncodingTable();
    const std::uint16_t code = codePoint < encodingTable.size() ? encodingTable[codePoint] : 0;
    if (code == 0) {
        return false;
    }
    if (code > 0xFF) {
        out += static_cast<char>(code >> 8);
    }
    out += static_cast<char>(code & 0xFF);
    return true;
}

}  // namespace quendal::cp936
