// The recording sweep on the screens of the 1024 × 768 layout (680 × 124, 680 × 124,
// 680 × 122): where each tick's points fall, the wrap at the right edge, the lines with
// their end points left out, the spikes, and the gap after a point at the top edge.
#include "display/scales.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace display_test;

constexpr int32_t StretchE = 3; // row 70 on a 124-pixel screen, clear of dots and labels
constexpr int RowE = 70;
constexpr double TensionT = 20.0; // row 68
constexpr int RowT = 68;
constexpr int BaselineN = 91;
constexpr int SpikeTopN = 30;

class Recording {
public:
    explicit Recording(int32_t step) {
        sweep.PasTemporel = step;
        sweep.Enregistrement = true;
        clear(screens, sweep);
        fresh.PasTemporel = step;
        clear(cleared, fresh);
    }

    void tick(int32_t etirement, double tension, int32_t count) {
        display::sweepStep(
            screens, sweep, etirement, tension, count,
            [this] {
                ++clearings;
                clear(screens, sweep);
            },
            [this](int32_t shown) { counts.push_back(shown); });
    }

    // Pixels drawn since the clearing on each screen.
    Pixels drawnE() const { return differences(screens.E.image(), cleared.E.image()); }
    Pixels drawnT() const { return differences(screens.T.image(), cleared.T.image()); }
    Pixels drawnN() const { return differences(screens.N.image(), cleared.N.image()); }

    display::Screens screens;
    display::SweepState sweep;
    display::Screens cleared; // the same screens, freshly cleared
    display::SweepState fresh;
    int clearings = 0;
    std::vector<int32_t> counts;
};

void expectPens(Recording &r, int x, int yE, int yT, int yB) {
    EXPECT_EQ(r.screens.E.canvas().penPosition(), QPoint(x, yE));
    EXPECT_EQ(r.screens.T.canvas().penPosition(), QPoint(x, yT));
    EXPECT_EQ(r.screens.N.canvas().penPosition(), QPoint(x, yB));
}

class SweepWrapTest : public ::testing::TestWithParam<int32_t> {};

// Points at x = 8 + P, 8 + 2P, …, 680; the next tick wraps, clears, and only places its
// points at x = 8; the tick after draws from there.
TEST_P(SweepWrapTest, PointsAcrossTheScreenThenWrapAtTheRightEdge) {
    const int32_t step = GetParam();
    Recording r(step);
    const int ticks = 672 / step;
    for (int k = 1; k <= ticks; ++k) {
        r.tick(StretchE, TensionT, 7);
        expectPens(r, 8 + k * step, RowE, RowT, BaselineN);
        ASSERT_EQ(r.sweep.PositionBalayage, k * step);
        ASSERT_EQ(r.sweep.DernierY, RowE);
    }
    EXPECT_EQ(r.screens.E.canvas().penPosition().x(), 680);
    EXPECT_EQ(r.clearings, 0);
    Pixels traceE, traceT;
    addRow(traceE, RowE, 8 + step, 680);
    addRow(traceT, RowT, 8 + step, 680);
    EXPECT_EQ(r.drawnE(), traceE);
    EXPECT_EQ(r.drawnT(), traceT);

    r.tick(StretchE, TensionT, 9); // the wrap
    EXPECT_EQ(r.clearings, 1);
    EXPECT_EQ(r.sweep.PositionBalayage, 0);
    EXPECT_EQ(r.sweep.DernierY, RowE);
    expectPens(r, 8, RowE, RowT, BaselineN);
    EXPECT_TRUE(r.drawnE().empty());
    EXPECT_TRUE(r.drawnT().empty());
    EXPECT_TRUE(r.drawnN().empty());
    EXPECT_EQ(r.counts.size(), static_cast<std::size_t>(ticks + 1));
    EXPECT_EQ(r.counts.back(), 9);

    r.tick(StretchE, TensionT, 0);
    expectPens(r, 8 + step, RowE, RowT, BaselineN);
    Pixels afterE, afterT, afterN;
    addRow(afterE, RowE, 8, 8 + step);
    addRow(afterT, RowT, 8, 8 + step);
    addRow(afterN, BaselineN, 8, 8 + step);
    EXPECT_EQ(r.drawnE(), afterE);
    EXPECT_EQ(r.drawnT(), afterT);
    EXPECT_EQ(r.drawnN(), afterN);
}

INSTANTIATE_TEST_SUITE_P(TimeSteps, SweepWrapTest, ::testing::Values(4, 8, 12, 16));

TEST(Sweep, FirstTickOnlyPlacesThePointsButShowsTheCount) {
    Recording r(8);
    r.tick(StretchE, TensionT, 21);
    EXPECT_TRUE(r.drawnE().empty());
    EXPECT_TRUE(r.drawnT().empty());
    EXPECT_TRUE(r.drawnN().empty());
    EXPECT_EQ(r.counts, std::vector<int32_t>{21});
    expectPens(r, 16, RowE, RowT, BaselineN);
    EXPECT_EQ(r.sweep.DernierY, RowE);
}

struct SpikeCase {
    const char *name;
    int32_t step;
    int32_t count;
    int ticks;
    std::vector<int> columns;
};

void PrintTo(const SpikeCase &c, std::ostream *os) {
    *os << c.name;
}

std::vector<int> columnsFrom(int first, int last) {
    std::vector<int> columns;
    for (int x = first; x <= last; ++x) {
        columns.push_back(x);
    }
    return columns;
}

class SweepSpikesTest : public ::testing::TestWithParam<SpikeCase> {};

// The nerve screen holds exactly the baseline (end points left out) and the spikes, each a
// column from the baseline up to the row below H div 4.
TEST_P(SweepSpikesTest, BaselineAndSpikes) {
    const SpikeCase &c = GetParam();
    Recording r(c.step);
    for (int k = 1; k <= c.ticks; ++k) {
        r.tick(StretchE, TensionT, c.count);
        EXPECT_EQ(r.screens.N.canvas().penPosition(), QPoint(8 + k * c.step, BaselineN));
        EXPECT_EQ(r.sweep.DernierY, RowE);
    }
    Pixels expected;
    addRow(expected, BaselineN, 8 + c.step, 8 + c.ticks * c.step);
    for (const int x : c.columns) {
        addColumn(expected, x, SpikeTopN + 1, BaselineN + 1);
    }
    EXPECT_EQ(r.drawnN(), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, SweepSpikesTest,
                         ::testing::Values(
                             // Spacing 3: spikes at 17, 20, 23, then 26, 29, 32.
                             SpikeCase{"Count21Step8", 8, 21, 3, {17, 20, 23, 26, 29, 32}},
                             // Spacing 16: one spike every 16 columns.
                             SpikeCase{"Count5Step8", 8, 5, 5, {24, 40}},
                             // Spacing 1: a spike at every column.
                             SpikeCase{"Count80Step8", 8, 80, 3, columnsFrom(16, 32)},
                             SpikeCase{"Count0Step8", 8, 0, 4, {}},
                             // More spikes than columns (spacing 0): every column of each step.
                             SpikeCase{"Count41Step4", 4, 41, 3, columnsFrom(12, 20)},
                             SpikeCase{"Count500Step4", 4, 500, 4, columnsFrom(12, 24)},
                             SpikeCase{"Count40Step4", 4, 40, 3, columnsFrom(12, 20)},
                             SpikeCase{"Count3Step12", 12, 3, 4, {48}},
                             SpikeCase{"Count1Step16", 16, 1, 3, {}}),
                         [](const ::testing::TestParamInfo<SpikeCase> &param) {
                             return std::string(param.param.name);
                         });

// A point at or above the top edge is drawn to, but leaves DernierY at 0 or less: the next
// tick only moves the pens, so each trace shows a one-step gap and that tick has no spikes.
TEST(Sweep, GapAfterAPointAtTheTopEdge) {
    for (const int32_t top : {12, 13, 40}) {
        SCOPED_TRACE(top);
        Recording r(8);
        r.tick(StretchE, TensionT, 21); // places (16, 70)
        r.tick(top, TensionT, 21);      // draws to (24, yE <= 0)
        const int32_t yTop = display::stretchRow(124, top);
        ASSERT_LE(yTop, 0);
        EXPECT_EQ(r.sweep.DernierY, yTop);
        r.tick(StretchE, TensionT, 21); // only moves to (32, 70)
        expectPens(r, 32, RowE, RowT, BaselineN);
        r.tick(StretchE, TensionT, 21); // draws (32, 70) to (40, 70)

        // The stretch screen is the cleared screen with the two lines drawn on it.
        toolkit::Canvas &expected = r.cleared.E.canvas();
        expected.moveTo(16, RowE);
        expected.lineTo(24, yTop);
        expected.moveTo(32, RowE);
        expected.lineTo(40, RowE);
        EXPECT_EQ(r.screens.E.image(), r.cleared.E.image());
        EXPECT_NE(r.screens.E.image().pixel(16, RowE), r.screens.E.image().pixel(16, RowE + 1));

        Pixels tension;
        addRow(tension, RowT, 16, 24);
        addRow(tension, RowT, 32, 40);
        EXPECT_EQ(r.drawnT(), tension);

        // Tick 2 spikes at 17, 20, 23; tick 3 (26, 29, 32) draws none; tick 4 at 32, 35, 38.
        Pixels nerve;
        addRow(nerve, BaselineN, 16, 24);
        addRow(nerve, BaselineN, 32, 40);
        for (const int x : {17, 20, 23, 32, 35, 38}) {
            addColumn(nerve, x, SpikeTopN + 1, BaselineN + 1);
        }
        EXPECT_EQ(r.drawnN(), nerve);
    }
}

// Each line leaves out its end point, which the next line starts from.
TEST(Sweep, LinesLeaveOutTheirEndPoints) {
    Recording r(8);
    r.tick(StretchE, TensionT, 0); // (16, 70)
    r.tick(5, 0.0, 0);             // to (24, 54) and (24, 93)
    const int rowE5 = display::stretchRow(124, 5);
    ASSERT_EQ(rowE5, 55);
    EXPECT_EQ(r.screens.E.image().pixel(16, RowE), qRgb(255, 0, 0));
    EXPECT_EQ(r.screens.E.image().pixel(24, rowE5), qRgb(0, 0, 0));
    EXPECT_EQ(r.screens.T.image().pixel(16, RowT), qRgb(255, 255, 0));
    EXPECT_FALSE(r.drawnT().contains({24, 93}));
    EXPECT_FALSE(r.drawnN().contains({24, BaselineN}));
    r.tick(5, 0.0, 0); // from there on to x = 32
    EXPECT_EQ(r.screens.E.image().pixel(24, rowE5), qRgb(255, 0, 0));
    EXPECT_EQ(r.screens.E.image().pixel(32, rowE5), qRgb(0, 0, 0));
    EXPECT_TRUE(r.drawnN().contains({24, BaselineN}));
    EXPECT_FALSE(r.drawnN().contains({32, BaselineN}));
}

// While no recording runs the step does nothing; on resume the traces go on from the last
// point, one step further right.
TEST(Sweep, PausedStepDoesNothingAndResumeContinues) {
    Recording r(8);
    r.tick(StretchE, TensionT, 21);
    r.tick(StretchE, TensionT, 21);
    const QImage before = r.screens.N.image().copy();
    const display::SweepState paused = {8, false, r.sweep.PositionBalayage, r.sweep.DernierY};
    r.sweep.Enregistrement = false;
    r.tick(1, 45.0, 99);
    EXPECT_EQ(r.sweep.PositionBalayage, paused.PositionBalayage);
    EXPECT_EQ(r.sweep.DernierY, paused.DernierY);
    EXPECT_EQ(r.counts.size(), 2u);
    EXPECT_EQ(r.screens.N.image(), before);
    expectPens(r, 24, RowE, RowT, BaselineN);

    r.sweep.Enregistrement = true;
    r.tick(StretchE, TensionT, 0);
    Pixels trace;
    addRow(trace, RowE, 16, 32);
    EXPECT_EQ(r.drawnE(), trace);
}

} // namespace
