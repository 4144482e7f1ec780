#include "text/cp936.h"

#include <array>
#include <cstdint>
#include <memory>

#include "text/cp936_table.h"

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

// The codes of the BMP in blocks of 256 code points, each block filled from
// the decoding table when a text first needs it, so the two directions
// cannot disagree. The texts a window shows touch a few dozen blocks: a
// reverse table of the whole plane (128 KiB, most of the page's memory) is
// built only for text that reaches every block. Not for use from two
// threads: every window encodes on its one UI thread.
class EncodingBlocks {
public:
    // Fills the wanted blocks not filled yet, in one walk over the table.
    void prepare(const CodeBlocks& wanted)
    {
        CodeBlocks missing;
        for (std::size_t index = 0; index < blocks_.size(); ++index) {
            if (wanted[index] && !blocks_[index]) {
                blocks_[index] = std::make_unique<Block>();
                missing.set(index);
            }
        }
        if (missing.none()) {
            return;
        }
        const auto note = [&](char16_t codePoint, unsigned code) {
            if (codePoint != 0 && missing[codePoint >> 8]) {
                (*blocks_[codePoint >> 8])[codePoint & 0xFF] = static_cast<std::uint16_t>(code);
            }
        };
        for (int i = 0; i < singleByteCount; ++i) {
            note(singleByteTable[i], firstHighByte + i);
        }
        for (int row = 0; row < leadCount; ++row) {
            for (int column = 0; column < trailCount; ++column) {
                note(doubleByteTable[row][column], ((firstLead + row) << 8) | trailByte(column));
            }
        }
    }

    // 0 where code page 936 lacks the code point; a code below 0x100 is a
    // single byte.
    std::uint16_t codeOf(char16_t codePoint)
    {
        const std::size_t index = codePoint >> 8;
        if (!blocks_[index]) {
            prepare(CodeBlocks().set(index));
        }
        return (*blocks_[index])[codePoint & 0xFF];
    }

private:
    using Block = std::array<std::uint16_t, 256>;

    std::array<std::unique_ptr<Block>, 256> blocks_;
};

EncodingBlocks& encodingBlocks()
{
    static EncodingBlocks blocks;
    return blocks;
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

void prepareEncoding(const CodeBlocks& blocks)
{
    encodingBlocks().prepare(blocks);
}

bool appendEncoded(char32_t codePoint, std::string& out)
{
    if (codePoint < firstHighByte) {
        out += static_cast<char>(codePoint);
        return true;
    }
    const std::uint16_t code = codePoint <= 0xFFFF ? encodingBlocks().codeOf(static_cast<char16_t>(codePoint)) : 0;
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
