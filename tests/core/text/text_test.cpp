/*
 * Checks the GBK text helpers: length in bytes, cutting by bytes, and conversion between UTF-8 and
 * code page 936 in both directions. Fixed pairs of characters and byte strings anchor the table at
 * its edges and at characters that neighbouring variants map differently. Replacement tables fix
 * how many '?' marks each malformed or unmappable input gives in either direction, and a last test
 * runs several megabytes of such input through both conversions.
 */
#include <gtest/gtest.h>

#include "row_name.h"

#include "text/text.h"

namespace quendal {
namespace {

TEST(TextLength, CountsBytesTwoPerChineseCharacter)
{
    // Length counts bytes, so each Chinese character counts 2: four characters give 8.
    EXPECT_EQ(textLength(""), 0);
    EXPECT_EQ(textLength("45"), 2);
    EXPECT_EQ(textLength(toGbk("工期天数")), 8);
}

TEST(TextLength, MeasuresTheProgramsOwnTexts)
{
    // The error text is three two-byte characters, 6 bytes; the two instruction texts have 18 and
    // 24 characters, every one of them two bytes including the full-width commas, so 36 and 48; in
    // the byline only the full-width colon takes two bytes, so 15 characters give 16.
    EXPECT_EQ(textLength(toGbk("出错！")), 6);
    EXPECT_EQ(textLength(toGbk("修改开、竣工日期可计算工期及间隔天数")), 36);
    EXPECT_EQ(textLength(toGbk("输入工期天数按回车键，即可计算相应的开、竣工日期")), 48);
    EXPECT_EQ(textLength(toGbk("By：Qorv  kelm31")), 16);
}

TEST(LeftBytes, CutsByBytesEvenInsideACharacter)
{
    const Text duration = toGbk("工期");
    ASSERT_EQ(duration.size(), 4u);
    // The cut falls on the byte count even inside a two-byte character: 3 of the 4 bytes keep the
    // first character and the lead byte of the second. Zero or negative counts give empty text,
    // and a count past the end gives the whole text.
    EXPECT_EQ(leftBytes(duration, 3), duration.substr(0, 3));
    EXPECT_EQ(leftBytes(duration, 0), "");
    EXPECT_EQ(leftBytes(duration, -5), "");
    EXPECT_EQ(leftBytes("", 5), "");
    EXPECT_EQ(leftBytes("45", 9), "45");
}

TEST(GbkConversion, RoundTripsChineseAndAscii)
{
    const std::string original = "开工日期：2026 By：Qorv";
    // Chinese, full-width colons, digits and Latin letters all come back unchanged, so each of
    // them is in the code page.
    EXPECT_EQ(fromGbk(toGbk(original)), original);
}

// Anchors checked by hand against Windows' code page 936 (through Wine), so
// a table shifted or built from another GBK variant fails here by name.
struct KnownCharactersCase {
    const char* name;
    const char* utf8;
    Text gbk;
};

class KnownCharactersTest : public ::testing::TestWithParam<KnownCharactersCase> {};

TEST_P(KnownCharactersTest, ConvertBothWays)
{
    // Each anchor must hold both ways, so a mapping right in only one direction still fails by its
    // row's name.
    EXPECT_EQ(toGbk(GetParam().utf8), GetParam().gbk);
    EXPECT_EQ(fromGbk(GetParam().gbk), GetParam().utf8);
}

// The rows cover the edges of the table: the first and last two-byte codes, the first trail byte
// after 0x7F, the euro as the single byte 0x80, the start of the user-defined area and a
// private-use character placed in a symbol row, plus close-lying punctuation such as the middle
// dot, em dash and horizontal bar.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownCharactersTest,
    ::testing::Values(KnownCharactersCase{"duration", "工期", "\xB9\xA4\xC6\xDA"},
                      KnownCharactersCase{"errorText", "出错！", "\xB3\xF6\xB4\xED\xA3\xA1"},
                      KnownCharactersCase{"byline", "By：", "By\xA3\xBA"},
                      KnownCharactersCase{
                          "fullWidthDigits", "０１２３４５６７８９",
                          "\xA3\xB0\xA3\xB1\xA3\xB2\xA3\xB3\xA3\xB4\xA3\xB5\xA3\xB6\xA3\xB7\xA3\xB8\xA3\xB9"},
                      KnownCharactersCase{"ideographicSpace", "\u3000", "\xA1\xA1"},
                      KnownCharactersCase{"euroIsOneByte", "€", "\x80"},
                      KnownCharactersCase{"middleDot", "\u00B7", "\xA1\xA4"},
                      KnownCharactersCase{"emDash", "\u2014", "\xA1\xAA"},
                      KnownCharactersCase{"horizontalBar", "\u2015", "\xA8\x44"},
                      KnownCharactersCase{"firstCode", "丂", "\x81\x40"},
                      KnownCharactersCase{"trailAfter7F", "亐", "\x81\x80"},
                      KnownCharactersCase{"lastIdeograph", "\uFA29", "\xFE\x4F"},
                      KnownCharactersCase{"userDefinedAreaStart", "\uE000", "\xAA\xA1"},
                      KnownCharactersCase{"privateUseInSymbolRow", "\uE4C6", "\xA1\x40"},
                      KnownCharactersCase{"lastCode", "\uE4C5", "\xFE\xFE"}),
    ::quendal::testing::RowName());

struct ReplacementCase {
    const char* name;
    // Input and expected output as plain byte strings, shared by both directions.
    std::string input;
    std::string expected;
};

class ToGbkReplacementTest : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(ToGbkReplacementTest, GivesOneQuestionMarkPerFault)
{
    EXPECT_EQ(toGbk(GetParam().input), GetParam().expected);
}

// A valid character outside the code page, such as an emoji or U+30FB, gives one '?'; a sequence
// cut short gives one '?' and the ASCII byte after it survives; bytes that can begin no valid
// sequence, as in the overlong NUL, the encoded surrogate or a code past U+10FFFF, give one '?'
// each, so two, three and four here; after a bad 0xFF the next character still converts.
INSTANTIATE_TEST_SUITE_P(
    Table, ToGbkReplacementTest,
    ::testing::Values(ReplacementCase{"emoji", "a\U0001F600b", "a?b"},
                      ReplacementCase{"katakanaMiddleDot", "\u30FB", "?"},  // GB2312's A1A4, not Windows'
                      ReplacementCase{"replacementCharacter", "\uFFFD", "?"},
                      ReplacementCase{"windowsOnlyBestFitOfFF", "\uF8F5", "?"},
                      ReplacementCase{"truncatedBeforeAscii",
                                      "\xE5\xB7"
                                      "a",
                                      "?a"},
                      ReplacementCase{"truncatedAtEnd", "\xE5\xB7", "?"},
                      ReplacementCase{"loneContinuationByte", "\x80x", "?x"},
                      ReplacementCase{"overlongNul", "\xC0\x80", "??"},
                      ReplacementCase{"encodedSurrogate", "\xED\xA0\x80", "???"},
                      ReplacementCase{"pastU10FFFF", "\xF4\x90\x80\x80", "????"},
                      ReplacementCase{"invalidLeadByte", "\xFF\xE5\xB7\xA5", "?\xB9\xA4"}),
    ::quendal::testing::RowName());

class FromGbkReplacementTest : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(FromGbkReplacementTest, GivesOneQuestionMarkPerFault)
{
    // NUL passes through as ordinary data since the strings carry their length, and the
    // single-byte euro does not pull the lead byte after it into a pair.
    EXPECT_EQ(fromGbk(GetParam().input), GetParam().expected);
}

// A lead byte takes the byte after it whatever it is, as every byte-counting
// operation does; 0xFF is no lead byte and stands alone.
INSTANTIATE_TEST_SUITE_P(Table, FromGbkReplacementTest,
                         ::testing::Values(ReplacementCase{"loneLeadByteAtEnd", "\xB9\xA4\xC6", "工?"},
                                           ReplacementCase{"asciiAfterLeadByte", "\xB9\x30z", "?z"},
                                           ReplacementCase{"deleteAfterLeadByte", "\xB9\x7Fz", "?z"},
                                           ReplacementCase{"ffAfterLeadByte", "\xB9\xFFz", "?z"},
                                           ReplacementCase{"ffAlone", "\xFF\x41", "?A"},
                                           ReplacementCase{"euroBeforeLeadByte", "\x80\xB9\xA4", "€工"},
                                           ReplacementCase{"nulKept", std::string("a\0b", 3),
                                                           std::string("a\0b", 3)}),
                         ::quendal::testing::RowName());

TEST(GbkConversion, ThreeMegabytesOfEmojiBecomeQuestionMarks)
{
    std::string emoji;
    // (3 << 20) / 4 emoji of four UTF-8 bytes each make exactly 3 MiB of input and must give one
    // '?' per emoji; the second check feeds 3 MiB of 0xFF, each byte standing alone as its own
    // '?'.
    for (int i = 0; i < (3 << 20) / 4; ++i) {
        emoji += "\U0001F600";
    }
    EXPECT_EQ(toGbk(emoji), std::string((3 << 20) / 4, '?'));
    EXPECT_EQ(fromGbk(std::string(3 << 20, '\xFF')), std::string(3 << 20, '?'));
}

}  // namespace
}  // namespace quendal
