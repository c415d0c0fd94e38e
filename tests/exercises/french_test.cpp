/*
 * Checks the French text helpers: numbers are written with at most one decimal and a decimal
 * comma, answers are read with a comma or point and an accepted unit, and no-break spaces go
 * before units and high punctuation and inside guillemets.
 */
#include "exercises/french.h"

#include <gtest/gtest.h>

namespace {

TEST(French, Numbers) {
    EXPECT_EQ(exercises::frenchNumber(32), "32");
    EXPECT_EQ(exercises::frenchNumber(10.625), "10,6");
    EXPECT_EQ(exercises::frenchNumber(-4), "-4");
    // Rounding to one decimal drops the sign of -0.01 and the trailing zero of 0.96, giving 0 and
    // 1.
    EXPECT_EQ(exercises::frenchNumber(-0.01), "0");
    EXPECT_EQ(exercises::frenchNumber(0.96), "1");
}

TEST(French, AnswersAsStudentsTypeThem) {
    struct Row {
        const char *text;
        std::optional<double> value;
    };
    for (const Row &row :
         {Row{"32", 32.0}, Row{"32,5", 32.5}, Row{" 32.5 ", 32.5}, Row{"21 imp/s", 21.0},
          Row{"8\u00a0N", 8.0}, Row{"-4", -4.0}, Row{"", std::nullopt}, Row{"abc", std::nullopt},
          Row{"3 kg", std::nullopt}, Row{"1,2,3", std::nullopt}, Row{",", std::nullopt}})
        EXPECT_EQ(exercises::parseNumber(row.text), row.value) << row.text;
}

TEST(French, Typography) {
    EXPECT_EQ(exercises::typeset("Étirez à 4 mm : « Étirer vite (0,4 s) » ; 2 secondes ?"),
              "Étirez à 4\u00a0mm\u00a0: «\u00a0Étirer vite (0,4\u00a0s)\u00a0»\u00a0; "
              "2\u00a0secondes\u00a0?");
}

} // namespace
