#include "model/stretch_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

struct StretchCase {
    std::string_view text;
    int32_t expected;
};

// Texts as the apparatus movie may hand them over, and what the model makes of them.
constexpr StretchCase stretchCases[] = {
    // plain integers, spaces and signs
    {"7", 7},
    {" 7", 7},
    {"   7", 7},
    {"+7", 7},
    {"-3", -3},
    {" -3", -3},
    {"-0", 0},
    {"0", 0},
    {"007", 7},
    {"7 ", 7},
    {"-7 ", 7}, // the sign applies only when the digits end the text
    {"- 3", 0},
    {"--3", 0},
    {"+-3", 0},
    {"\t7", 0}, // only spaces are skipped
    {"\n7", 0},
    // fractions: the conversion stops at the separator and drops the sign
    {"7.5", 7},
    {"7,5", 7},
    {"-7.5", 7},
    {"-7,5", 7},
    {"1e3", 1},
    // no digit at all
    {"", 0},
    {" ", 0},
    {"abc", 0},
    {"+", 0},
    {"-", 0},
    {"$", 0},
    {"0x", 0},
    {"x", 0},
    // hexadecimal prefixes
    {"$1A", 26},
    {"$1a", 26},
    {"0x1f", 31},
    {"0X1F", 31},
    {"x1f", 31},
    {"X1F", 31},
    {"-$10", -16},
    {"-0x10", -16},
    {" +x10", 16},
    {"0x1g", 1},
    {"-0x1g", 1},
    {"$-1", 0},
    {"1A", 1}, // without a prefix, letters are not digits
    {"0y1", 0},
    // the 32-bit range and beyond (wraps modulo 2^32)
    {"2147483647", 2147483647},
    {"-2147483647", -2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", INT32_MIN},
    {"4294967295", -1},
    {"4294967296", 0},
    {"4294967303", 7},
    {"-4294967303", -7},
    {"0xFFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"0x100000001", 1},
    {"99999999999999999999999999", static_cast<int32_t>(3825205247u)}, // (10^26 - 1) mod 2^32
};

TEST(StretchText, ConvertsLeniently) {
    for (const StretchCase &c : stretchCases) {
        EXPECT_EQ(model::stretchFromText(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(StretchText, StopsAtEmbeddedNul) {
    const std::string text("12\0"
                           "3",
                           4);
    EXPECT_EQ(model::stretchFromText(text), 12);
}

} // namespace
