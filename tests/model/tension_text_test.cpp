/*
 * Checks model::tensionText against a table of tensions in newtons, each with its expected text
 * for a comma and for a period separator. The value is rounded to one decimal, and ties go to the
 * even tenth as the value is stored in binary. A zero tenth is dropped, at most 15 significant
 * digits are kept, and from 10^15 on an exponent is written, then " N" is appended. A second test
 * shows that the separator is inserted whole, even when it takes several bytes.
 */
#include "model/tension_text.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// One row: the tension and the text expected under each separator.
struct TensionCase {
    double tension;
    std::string_view comma;  // with "," as decimal separator
    std::string_view period; // with "."
};

constexpr TensionCase tensionCases[] = {
    {8.0, "8 N", "8 N"},
    {4.0, "4 N", "4 N"},
    {0.0, "0 N", "0 N"},
    {10.625, "10,6 N", "10.6 N"},
    {42.25, "42,2 N", "42.2 N"}, // halves go to the even tenth
    {29.75, "29,8 N", "29.8 N"},
    {42.35, "42,4 N", "42.4 N"}, // 42.35 is stored just above the half
    {0.05, "0,1 N", "0.1 N"},    // likewise
    {0.25, "0,2 N", "0.2 N"},
    {0.04, "0 N", "0 N"},
    {-0.04, "0 N", "0 N"}, // no "-0"
    {17.26015625, "17,3 N", "17.3 N"},
    {7.03125, "7 N", "7 N"},
    {50.0, "50 N", "50 N"},
    {100.0, "100 N", "100 N"},
    {-6.0, "-6 N", "-6 N"},
    {-4294967296.0, "-4294967296 N", "-4294967296 N"},
    {-10.625, "-10,6 N", "-10.6 N"},
    {123456789012.34, "123456789012,3 N", "123456789012.3 N"},
    // beyond 15 significant digits the text is rounded to 15
    {12345678901234.56, "12345678901234,6 N", "12345678901234.6 N"},
    {123456789012345.67, "123456789012346 N", "123456789012346 N"},
    // from 10^15 on, an exponent
    {1e15, "1E15 N", "1E15 N"},
    {3458764513820540928.0, "3,45876451382054E18 N", "3.45876451382054E18 N"},
    {-2.5e18, "-2,5E18 N", "-2.5E18 N"},
};

TEST(TensionText, RoundsToTheTenthAndAppendsTheUnit) {
    for (const TensionCase &c : tensionCases) {
        EXPECT_EQ(model::tensionText(c.tension, ","), c.comma) << c.tension;
        EXPECT_EQ(model::tensionText(c.tension, "."), c.period) << c.tension;
    }
}

TEST(TensionText, UsesTheWholeSeparator) {
    // U+066B takes two bytes in UTF-8, and the expected text keeps both between the integer part
    // and the tenth.
    EXPECT_EQ(model::tensionText(42.25, "\u066B"), "42\u066B2 N");
    // With no tenth to show, no separator appears at all.
    EXPECT_EQ(model::tensionText(42.0, "\u066B"), "42 N");
}

} // namespace
