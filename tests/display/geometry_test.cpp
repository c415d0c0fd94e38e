// The screens' geometry as plain values: rows of a value, graticule, time marks, label
// places and spike columns.
#include "display/graticule.h"
#include "display/labels.h"
#include "display/scales.h"
#include "display/spikes.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Inclusive list from first to last in steps of step: range(16, 680, 8) is 16, 24, …, 680, which
// makes 84 values.
std::vector<int32_t> range(int32_t first, int32_t last, int32_t step) {
    std::vector<int32_t> values;
    for (int32_t v = first; v <= last; v += step) {
        values.push_back(v);
    }
    return values;
}

struct StretchCase {
    int32_t height;
    int32_t etirement;
    int32_t row;
};

TEST(Scales, StretchRowTruncatesTowardZeroAndWraps) {
    // For height 124 the row is 93 minus (124 × etirement) div 8, then div 2, both truncating
    // toward zero. Etirement 6 gives 744 div 8 = 93, then div 2 = 46, so row 47. Height 122 starts
    // from 91, its baselineRow, so etirement 5 gives 91 − 38.
    const StretchCase cases[] = {
        {124, 0, 93},
        {124, 2, 78},
        {124, 4, 62},
        {124, 6, 47},
        {124, 8, 31},
        {124, 11, 8},
        {124, 12, 0},
        {124, 13, -7},
        {124, -1, 100}, // (124 × −1) div 8 =
                        // −15, div 2 = −7
        {124, -3, 116}, // −46 div 2 = −23
        {122, 5, 91 - 38},
        {124, INT_MAX, 100}, // 124 × (2^31 − 1) wraps to −124
    };
    for (const StretchCase &c : cases) {
        EXPECT_EQ(display::stretchRow(c.height, c.etirement), c.row)
            << "H " << c.height << " e " << c.etirement;
    }
}

struct TensionCase {
    int32_t height;
    double tension;
    int32_t row;
};

TEST(Scales, TensionRowRoundsExtendedPrecisionHalvesToEven) {
    // Each newton moves the trace H / 100 rows, rounded half to even. At height 124, 10 N is 12.4,
    // giving row 93 − 12 = 81. At height 100 the base is 75 and 2.5 N rounds to 2, giving row 73.
    // NaN leaves the row at the base, and 1e300 clamps the offset to INT_MAX.
    const TensionCase cases[] = {
        {124, 0.0, 93},
        {124, 8.0, 83},  // 9.92
        {124, 10.0, 81}, // 12.4
        {124, 20.0, 68}, // 24.8: one pixel off the 20 N graduation (69)
        {124, 50.0, 31}, // 62
        {100, 2.5, 73},  // exact half: to 2
        {100, 3.5, 71},  // exact half: to 4
        {100, -2.5, 77}, // exact half: to −2
        {100, -3.5, 79},
        // Just above and below a half in extended precision, exactly a half in double.
        {124, 5.241935483870968, 86},
        {124, 7.661290322580645, 84},
        {124, 8.4677419354838719, 82},
        {124, std::numeric_limits<double>::quiet_NaN(), 93},
        {124, 1e300, 93 - INT_MAX},
    };
    for (const TensionCase &c : cases) {
        EXPECT_EQ(display::tensionRow(c.height, c.tension), c.row)
            << "H " << c.height << " T " << c.tension;
    }
}

// The four values agree with three quarters and one quarter of the height with halves dropped:
// height 122 gives 91.5 and 30.5, so 91 and 30.
TEST(Scales, NerveBaselineAndSpikeTop) {
    EXPECT_EQ(display::baselineRow(122), 91);
    EXPECT_EQ(display::spikeTopRow(122), 30);
    EXPECT_EQ(display::baselineRow(124), 93);
    EXPECT_EQ(display::spikeTopRow(124), 31);
}

TEST(Graticule, RowsOnTheStretchAndTensionScreens) {
    EXPECT_EQ(display::stretchGraticuleRows(124), (std::vector<int32_t>{93, 78, 62, 47, 31}));
    // The tension rows are not tensionRow values: 20 N maps to row 68, while the graticule row is
    // 69.
    EXPECT_EQ(display::tensionGraticuleRows(124), (std::vector<int32_t>{93, 81, 69, 56, 44, 31}));
    // Each stretch row is the trace of 0, 2, 4, 6 and 8 stretch units.
    for (const int32_t h : {124, 122, 175, 97}) {
        const std::vector<int32_t> rows = display::stretchGraticuleRows(h);
        ASSERT_EQ(rows.size(), 5u);
        // The stretch graticule is tied to stretchRow for several heights, including ones other
        // than the layout's 124 and 122.
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(rows[i], display::stretchRow(h, 2 * i)) << "H " << h << " i " << i;
        }
    }
}

TEST(Graticule, DotColumns) {
    // Dots run every 8 pixels from 16 up to and including the width, so a width under 16 yields
    // none and a width of 16 yields one.
    EXPECT_EQ(display::dotColumns(680), range(16, 680, 8));
    EXPECT_EQ(display::dotColumns(680).size(), 84u);
    EXPECT_EQ(display::dotColumns(23), (std::vector<int32_t>{16}));
    EXPECT_EQ(display::dotColumns(16), (std::vector<int32_t>{16}));
    EXPECT_TRUE(display::dotColumns(15).empty());
    EXPECT_TRUE(display::dotColumns(0).empty());
}

struct MarkCase {
    int32_t step;
    std::vector<int32_t> columns;
};

TEST(Graticule, TimeMarksOneSecondApartFromTheLeftEdge) {
    // Marks stand every ten steps from x = 0 up to and including the width. Step 4 reaches 680
    // with 18 marks, a width of 79 keeps only x = 0 since 80 > 79, and step 0 gives none.
    const MarkCase cases[] = {
        {4, range(0, 680, 40)},
        {8, range(0, 640, 80)},
        {12, range(0, 600, 120)},
        {16, range(0, 640, 160)},
        {0, {}},
    };
    for (const MarkCase &c : cases) {
        EXPECT_EQ(display::timeMarkColumns(680, c.step), c.columns) << "step " << c.step;
    }
    EXPECT_EQ(display::timeMarkColumns(680, 4).size(), 18u);
    EXPECT_EQ(display::timeMarkColumns(79, 8), (std::vector<int32_t>{0}));
}

TEST(Graticule, LabelPlaces) {
    // Zero labels sit the second argument above the baseline: 93 − 8 = 85 and 93 − 10 = 83. The
    // nerve time scale sits the third argument above the bottom: 122 − 11 = 111 and 122 − 15 =
    // 107.
    const display::StretchLabelPlaces e = display::stretchLabelPlaces(124, 8);
    EXPECT_EQ(e.zero, QPoint(2, 85));
    EXPECT_EQ(e.title, QPoint(2, 8));
    EXPECT_EQ(e.timeScale, QPoint(2, 100));
    const display::TensionLabelPlaces t = display::tensionLabelPlaces(124, 8);
    EXPECT_EQ(t.zero, QPoint(2, 85));
    EXPECT_EQ(t.title, QPoint(2, 8));
    const display::NerveLabelPlaces n = display::nerveLabelPlaces(122, 8, 11);
    EXPECT_EQ(n.timeScale, QPoint(2, 111));
    EXPECT_EQ(n.electrode, QPoint(2, 8));
    // Another font moves the labels with it.
    EXPECT_EQ(display::stretchLabelPlaces(124, 10).zero, QPoint(2, 83));
    EXPECT_EQ(display::nerveLabelPlaces(122, 9, 15).timeScale, QPoint(2, 107));
}

TEST(Labels, ElectrodeHeadings) {
    EXPECT_EQ(display::electrodeLabel(model::Electrode::II),
              QStringLiteral("Electroneurogramme (fibre nerveuse de type II)"));
    EXPECT_EQ(display::electrodeLabel(model::Electrode::Ia),
              QStringLiteral("Electroneurogramme (fibre nerveuse de type Ia)"));
    EXPECT_EQ(display::electrodeLabel(model::Electrode::Motor),
              QStringLiteral("Electroneurogramme (fibre motrice)"));
}

TEST(Spikes, Spacing) {
    // The results agree with ten times the step divided by count, truncated: 80 / 21 = 3 and 80 /
    // 81 = 0. A count of zero or less also gives 0.
    EXPECT_EQ(display::spikeSpacing(8, 21), 3);
    EXPECT_EQ(display::spikeSpacing(8, 5), 16);
    EXPECT_EQ(display::spikeSpacing(8, 80), 1);
    EXPECT_EQ(display::spikeSpacing(8, 81), 0);
    EXPECT_EQ(display::spikeSpacing(4, 41), 0);
    EXPECT_EQ(display::spikeSpacing(8, 0), 0);
    EXPECT_EQ(display::spikeSpacing(8, -3), 0);
}

struct SpikeCase {
    int32_t position;
    int32_t step;
    int32_t count;
    std::vector<int32_t> columns;
};

TEST(Spikes, ColumnsOfOneTick) {
    // A spacing of 0, from a count above ten steps, lights every column as spacing 1 does, while a
    // count of zero or less lights none. With step 16 and count 1 the spacing is 160, so position
    // 32 lights nothing.
    const SpikeCase cases[] = {
        {16, 8, 21, {17, 20, 23}},
        {24, 8, 21, {26, 29, 32}},
        {16, 8, 5, {24}}, // positions 8 … 16: only 16
        {24, 8, 5, {24}}, // positions 16 … 24: the column of 16 is examined again
        {32, 8, 5, {40}},
        {16, 8, 80, range(16, 24, 1)},
        {16, 8, 0, {}},
        {16, 8, -4, {}},
        {8, 4, 40, range(12, 16, 1)}, // spacing 1
        {8, 4, 41, range(12, 16, 1)}, // spacing 0: every column
        {12, 4, 5000, range(16, 20, 1)},
        {8, 16, 1, {8}}, // spacing 160: position 0
        {32, 16, 1, {}},
        {160, 16, 1, {168}},
    };
    for (const SpikeCase &c : cases) {
        EXPECT_EQ(display::spikeColumns(c.position, c.step, c.count), c.columns)
            << "position " << c.position << " step " << c.step << " count " << c.count;
    }
}

} // namespace
