#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "text/text.h"

// Every code of code page 936 and every BMP character through the public
// conversions, so a corrupted table, a reverse lookup that disagrees with it
// or an off-by-one in the lead or trail byte ranges fails here.
namespace quendal {
namespace {

// Printed by scripts/generate-cp936-table from glibc's CP936 converter and
// the private-use codes Windows adds; a table edited by hand no longer
// matches it.
constexpr std::uint64_t generatedMappingHash = 0x872508D38BED5C85u;
constexpr int generatedCharacterCount = 23941;

constexpr char32_t notOneCharacter = 0xFFFFFFFF;

bool isTrailByte(int byte)
{
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

std::string utf8Of(char32_t codePoint)
{
    std::string out;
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
    return out;
}

// The character fromGbk gave for one code: 0 for "?", notOneCharacter for
// anything but a single BMP character.
char32_t decodedCharacter(const std::string& utf8)
{
    if (utf8 == "?") {
        return 0;
    }
    if (utf8.size() < 2 || utf8.size() > 3) {
        return notOneCharacter;
    }
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(utf8[i]));
    };
    const char32_t codePoint = utf8.size() == 2
                                   ? ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F)
                                   : ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return utf8Of(codePoint) == utf8 ? codePoint : notOneCharacter;
}

std::string hex(const std::string& bytes)
{
    std::string out;
    for (unsigned char b : bytes) {
        static const char digits[] = "0123456789ABCDEF";
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

// Every code the generator hashes, in its order: the two-byte codes row by
// row, then the bytes 0x80..0xFF on their own.
std::vector<std::string> codesInGeneratorOrder()
{
    std::vector<std::string> codes;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (isTrailByte(trail)) {
                codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
            }
        }
    }
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        codes.push_back(std::string(1, static_cast<char>(byte)));
    }
    return codes;
}

// First in the file, so that it runs while no block of the encoding is
// ready yet: one text that touches every block of the plane readies them
// all in one go, and must encode as its characters do one at a time.
TEST(Cp936, ATextTouchingEveryBlockEncodesAsItsCharactersDo)
{
    std::string text;
    std::vector<std::string> characters;
    for (char32_t codePoint = 0x80; codePoint <= 0xFFFF; codePoint += 61) {
        if (codePoint < 0xD800 || codePoint > 0xDFFF) {
            characters.push_back(utf8Of(codePoint));
            text += characters.back();
        }
    }
    const Text whole = toGbk(text);
    Text oneByOne;
    for (const std::string& character : characters) {
        oneByOne += toGbk(character);
    }
    EXPECT_EQ(hex(whole), hex(oneByOne));
    // The CJK ideographs alone, all in the code page, are a third of them.
    const auto unencoded = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '?'));
    EXPECT_GT(characters.size() - unencoded, characters.size() / 3);
}

TEST(Cp936, DecodesEveryCodeAsTheGeneratorsSourceDoes)
{
    std::uint64_t hash = 0xCBF29CE484222325u;  // FNV-1a 64 over each code point, low byte first
    int characters = 0;
    for (const std::string& code : codesInGeneratorOrder()) {
        const char32_t codePoint = decodedCharacter(fromGbk(code));
        ASSERT_NE(codePoint, notOneCharacter) << hex(code);
        for (char32_t byte : {codePoint & 0xFF, codePoint >> 8}) {
            hash = (hash ^ byte) * 0x100000001B3u;
        }
        characters += codePoint != 0 ? 1 : 0;
    }
    EXPECT_EQ(characters, generatedCharacterCount);
    EXPECT_EQ(hash, generatedMappingHash);
}

TEST(Cp936, EveryCharacterEncodesBackToItsCode)
{
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string decoded = fromGbk(code);
            if (!isTrailByte(trail)) {
                // The lead byte takes the bad trail byte with it: one '?'.
                ASSERT_EQ(decoded, "?") << hex(code);
                continue;
            }
            if (decodedCharacter(decoded) != 0) {
                ASSERT_EQ(toGbk(decoded), code) << hex(code);
            }
        }
    }
    EXPECT_EQ(toGbk(fromGbk("\x80")), "\x80");
}

TEST(Cp936, EveryBmpCharacterEncodesToACodeThatDecodesBack)
{
    int encoded = 0;
    for (char32_t codePoint = 0; codePoint <= 0xFFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            continue;
        }
        const std::string utf8 = utf8Of(codePoint);
        const Text gbk = toGbk(utf8);
        if (codePoint < 0x80) {
            ASSERT_EQ(gbk, utf8);
            continue;
        }
        if (gbk == "?") {
            continue;
        }
        const bool oneHighByte = gbk.size() == 1 && static_cast<unsigned char>(gbk[0]) >= 0x80;
        const bool leadAndTrail = gbk.size() == 2 && static_cast<unsigned char>(gbk[0]) >= 0x81 &&
                                  isTrailByte(static_cast<unsigned char>(gbk[1]));
        ASSERT_TRUE(oneHighByte || leadAndTrail) << std::hex << codePoint << " -> " << hex(gbk);
        ASSERT_EQ(fromGbk(gbk), utf8) << std::hex << codePoint << " -> " << hex(gbk);
        ++encoded;
    }
    // Together with the round trip of every code: the two directions are one
    // and the same bijection.
    EXPECT_EQ(encoded, generatedCharacterCount);
}

}  // namespace
}  // namespace quendal
