// The cursors' read-out on a known sweep: each cursor's values, the differences B − A, the
// impulses and mean frequency between them, "—" where the sweep has not reached, and the
// read-out's texts with a comma as decimal separator.
#include "recording/readout.h"
#include "recording/readout_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using recording::Readout;
using recording::Sample;

// A sweep at 8 pixels per tick from a clearing made between ticks: columns 16, 24, …, 96,
// ticks 31 … 41 of the recording, the stretch rising by one unit a tick.
std::vector<Sample> knownSweep() {
    std::vector<Sample> sweep;
    for (int32_t k = 0; k <= 10; ++k) {
        Sample s;
        s.tick = 31 + k;
        s.column = 16 + 8 * k;
        s.Etirement = k;
        s.Tension = 8.0 + 1.25 * k;
        s.NombreImpulsions = 5 + 2 * k;
        s.impulses = k == 0 ? 0 : k % 3; // 1, 2, 0, 1, 2, 0, …
        sweep.push_back(s);
    }
    return sweep;
}

TEST(Readout, ValuesAtTheCursorsAndBetweenThem) {
    const std::vector<Sample> sweep = knownSweep();
    const Readout r = recording::readCursors(sweep, 24, 64); // k = 1 and k = 6
    ASSERT_TRUE(r.a && r.a->sample && r.b && r.b->sample);
    EXPECT_DOUBLE_EQ(r.a->sample->time(), 3.2);
    EXPECT_DOUBLE_EQ(r.b->sample->stretchMm(), 3.0);
    ASSERT_TRUE(r.between);
    EXPECT_NEAR(r.dt, 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(r.dStretchMm, 2.5);
    EXPECT_DOUBLE_EQ(r.dTension, 6.25);
    EXPECT_EQ(r.impulses, 2 + 0 + 1 + 2 + 0); // ticks k = 2 … 6
    ASSERT_TRUE(r.meanFrequency);
    EXPECT_DOUBLE_EQ(*r.meanFrequency, 5 * 10.0 / 5);

    // B left of A: the same span, the differences change sign.
    const Readout back = recording::readCursors(sweep, 64, 24);
    EXPECT_EQ(back.impulses, r.impulses);
    EXPECT_NEAR(back.dt, -0.5, 1e-12);
    EXPECT_DOUBLE_EQ(back.dTension, -6.25);
}

TEST(Readout, ColumnsNotReachedOrNotPlaced) {
    const std::vector<Sample> sweep = knownSweep();
    struct Case {
        const char *what;
        std::optional<int32_t> a, b;
        bool aReached, bReached, between, mean;
    };
    const Case cases[] = {
        {"A only", 16, std::nullopt, true, false, false, false},
        {"same tick", 40, 40, true, true, true, false},
        {"B beyond the sweep", 40, 104, true, false, false, false},
        {"A before the first tick", 8, 40, false, true, false, false},
        {"between two ticks' columns", 20, 40, false, true, false, false},
        {"empty sweep", std::nullopt, std::nullopt, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Readout r = recording::readCursors(sweep, c.a, c.b);
        EXPECT_EQ(r.a.has_value(), c.a.has_value());
        EXPECT_EQ(r.b.has_value(), c.b.has_value());
        EXPECT_EQ(r.a && r.a->sample, c.aReached);
        EXPECT_EQ(r.b && r.b->sample, c.bReached);
        EXPECT_EQ(r.between, c.between);
        EXPECT_EQ(r.meanFrequency.has_value(), c.mean);
    }
    EXPECT_FALSE(recording::readCursors({}, 16, 24).between);
}

TEST(Readout, TextsInFrenchWithTheSystemSeparator) {
    const std::vector<Sample> sweep = knownSweep();
    const auto table = recording::readoutTable(recording::readCursors(sweep, 24, 64), ",");
    ASSERT_EQ(table.size(), 7u);
    const recording::ReadoutRow expected[] = {
        {"", "A", "B", "B − A"},
        {"Temps", "3,2 s", "3,7 s", "+0,5 s"},
        {"Étirement", "0,5 mm", "3,0 mm", "+2,5 mm"},
        {"Tension", "9,2 N", "15,5 N", "+6,2 N"},
        {"Fréquence", "7 imp/s", "17 imp/s", ""},
        {"Impulsions", "", "", "5"},
        {"Fréquence moyenne", "", "", "10,0 imp/s"},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            std::string want = expected[i][j];
            // Numbers and units are joined by a non-breaking space.
            for (std::size_t at; (at = want.find(' ')) != std::string::npos && j > 0 && i > 0;)
                want.replace(at, 1, "\u00a0");
            EXPECT_EQ(table[i][j], want) << "row " << i << " column " << j;
        }
    }

    // B beyond the sweep: its column and the differences read "—"; differences down to zero
    // carry no sign.
    const auto partial = recording::readoutTable(recording::readCursors(sweep, 64, 200), ".");
    EXPECT_EQ(partial[1][1], "3.7\u00a0s");
    EXPECT_EQ(partial[1][2], "—");
    EXPECT_EQ(partial[1][3], "—");
    EXPECT_EQ(partial[6][3], "—");
    const auto same = recording::readoutTable(recording::readCursors(sweep, 64, 64), ",");
    EXPECT_EQ(same[1][3], "0,0\u00a0s");
    EXPECT_EQ(same[6][3], "—");

    EXPECT_EQ(
        recording::readoutLine(recording::readCursors(sweep, std::nullopt, std::nullopt), ","), "");
    EXPECT_EQ(recording::readoutLine(recording::readCursors(sweep, 24, std::nullopt), ","),
              "A\u00a0: 3,2\u00a0s, 0,5\u00a0mm, 9,2\u00a0N, 7\u00a0imp/s");
}

} // namespace
