/*
 * Converts between numbers and the GBK texts the calculator shows and reads. realToInteger and
 * textToInteger both reduce to a 32-bit two's-complement value through fromWrapped. textToInteger
 * first folds full-width characters to ASCII with normaliseWideChars, and realToText pads
 * exponents to three digits.
 */
#include "text/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace quendal {

namespace {

// Two's complement reading of the low 32 bits, without relying on an
// implementation-defined narrowing conversion.
std::int32_t fromWrapped(std::uint32_t bits)
{
    // For example 0xFFFFFFFF is above INT32_MAX and becomes 4294967295 - 4294967296 = -1.
    return bits <= INT32_MAX ? static_cast<std::int32_t>(bits)
                             : static_cast<std::int32_t>(static_cast<std::int64_t>(bits) - 0x100000000LL);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The one-byte equivalent of a two-byte GBK character, or 0 if it has none.
char narrowForm(unsigned char first, unsigned char second)
{
    if (first == 0xA3 && second >= 0xA1 && second <= 0xFE) {
        // Subtracting 0x80 maps this row's trail byte into ASCII, e.g. 0xA3 0xB1 gives 0x31, '1'.
        return static_cast<char>(second - 0x80);
    }
    if (first == 0xA1) {
        switch (second) {
        case 0xA1:
            return ' ';
        case 0xAB:
            return '~';
        case 0xEE:
        case 0xEF:
            return '*';
        default:
            break;
        }
    }
    return 0;
}

}  // namespace

std::int32_t realToInteger(double x)
{
    constexpr double twoTo63 = 9223372036854775808.0;
    // The range check comes first because converting a double outside the int64 range to an
    // integer is undefined.
    if (!(x >= -twoTo63 && x < twoTo63)) {  // NaN fails too
        return 0;
    }
    // Truncation then keeps only the low 32 bits: 4294967297.7 becomes 4294967297, whose low bits
    // give 1.
    const auto wide = static_cast<std::int64_t>(x);
    return fromWrapped(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

Text normaliseWideChars(const Text& t)
{
    Text out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto first = static_cast<unsigned char>(t[i]);
        if (first < 0x80) {
            out.push_back(t[i]);
            continue;
        }
        // A high byte with nothing after it cannot form a pair, so it is dropped.
        if (i + 1 == t.size()) {
            break;  // lone lead byte
        }
        const auto second = static_cast<unsigned char>(t[++i]);
        if (const char narrow = narrowForm(first, second)) {
            out.push_back(narrow);
        } else {
            // Any other two-byte character passes through unchanged.
            out.push_back(static_cast<char>(first));
            out.push_back(static_cast<char>(second));
        }
    }
    return out;
}

std::int32_t textToInteger(const Text& t)
{
    const Text narrow = normaliseWideChars(t);
    std::size_t i = 0;
    while (i < narrow.size() && isBlank(narrow[i])) {
        ++i;
    }
    bool negative = false;
    if (i < narrow.size() && (narrow[i] == '+' || narrow[i] == '-')) {
        negative = narrow[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;  // wraps modulo 2^32 by design
    // Stops at the first non-digit, so "12天" gives 12. "-5" gives 0u - 5, which wraps back to -5,
    // and "4294967301" wraps to 5.
    for (; i < narrow.size() && isDigit(narrow[i]); ++i) {
        value = value * 10u + static_cast<std::uint32_t>(narrow[i] - '0');
    }
    return fromWrapped(negative ? 0u - value : value);
}

Text integerToText(std::int32_t n)
{
    return std::to_string(n);
}

Text realToText(double x)
{
    char buffer[64];
    const int written = std::snprintf(buffer, sizeof buffer, "%.13g", x);
    // A failed snprintf leaves the text empty.
    Text text(buffer, written > 0 ? static_cast<std::size_t>(written) : 0);
    // The C library writes at least two exponent digits; the format this
    // program shows has at least three.
    const std::size_t e = text.find('e');
    if (e != Text::npos) {
        // e + 2 skips 'e' and the sign: "1e+15" has two exponent digits, so one '0' is inserted,
        // giving "1e+015".
        const std::size_t digits = e + 2;  // after the exponent's sign
        const std::size_t count = text.size() - digits;
        if (count < 3) {
            text.insert(digits, 3 - count, '0');
        }
    }
    return text;
}

double absoluteValue(double x)
{
    return x < 0 ? -x : x;
}

}  // namespace quendal
