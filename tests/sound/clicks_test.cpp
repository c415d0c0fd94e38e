// The loudspeaker's clicks against the nerve screen: a recording made through the real
// model and the real sweep, the spikes read back from the picture, and the clicks found in
// the rendered sound. Each spike on the screen is heard exactly once, at its place.
#include "display/scales.h"
#include "model/model.h"
#include "sound/click_timeline.h"
#include "sound/click_track.h"
#include "sound/clicks.h"
#include "tests/display/screens_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace {

using namespace display_test;

constexpr int Rate = 22050;

struct Case {
    model::Electrode electrode;
    int32_t step;
};

std::ostream &operator<<(std::ostream &out, const Case &c) {
    return out << "fibre " << static_cast<int>(c.electrode) << ", " << c.step << " px";
}

// A ramp to 10 units, a hold, a quick release and a rest: every count from 0 to the
// highest rate term, within one sweep of the screen.
const std::vector<int> Stretches{0, 0,  2,  4,  6,  8, 10, 10, 10, 10, 10, 10, 4, 0, 0, 0, 2, 2,
                                 6, 10, 10, 10, 10, 8, 6,  4,  2,  0,  0,  0,  0, 0, 0, 0, 0, 0};

// Columns whose whole spike (from below the spike top to above the baseline) is in the
// trace colour.
std::set<int> spikeColumnsOnScreen(const QImage &nerve, QRgb pen) {
    std::set<int> columns;
    const int top = display::spikeTopRow(nerve.height()) + 1;
    const int bottom = display::baselineRow(nerve.height());
    for (int x = 0; x < nerve.width(); ++x) {
        bool whole = true;
        for (int y = top; y < bottom && whole; ++y)
            whole = nerve.pixel(x, y) == pen;
        if (whole)
            columns.insert(x);
    }
    return columns;
}

class ClicksFollowTheScreen : public ::testing::TestWithParam<Case> {};

TEST_P(ClicksFollowTheScreen, EachSpikeIsHeardOnceAtItsPlace) {
    const Case c = GetParam();
    display::Screens screens;
    display::SweepState sweep;
    sweep.PasTemporel = c.step;
    sweep.Enregistrement = true;
    clear(screens, sweep, display::Scheme::Black, c.electrode);
    model::ModelState state;
    state.Preparation = 1;
    model::resetModel(state);

    sound::ClickTrack track;
    const int perTick = sound::samplesPerTick(Rate);
    std::vector<int16_t> stream;
    std::vector<int32_t> tickColumns;          // x of each tick
    std::vector<std::set<int32_t>> tickSpikes; // the columns each tick drew
    for (const int stretch : Stretches) {
        const model::TickResult r =
            model::step(state, std::to_string(stretch), sweep.DernierY, c.electrode);
        const int32_t before = sweep.DernierY;
        display::sweepStep(
            screens, sweep, state.Etirement, state.Tension, r.NombreImpulsions,
            [] { FAIL() << "the recording fits on one sweep"; }, [](int32_t) {});
        const sound::DrawnSpikes drawn = sound::drawnSpikes(before, sweep, r.NombreImpulsions);
        tickColumns.push_back(drawn.x);
        tickSpikes.emplace_back(drawn.columns.begin(), drawn.columns.end());
        const std::vector<int16_t> tick = sound::renderTick(track.next(drawn, Rate), Rate);
        ASSERT_EQ(static_cast<int>(tick.size()), perTick);
        stream.insert(stream.end(), tick.begin(), tick.end());
    }

    // Back from the sound to the screen: a click's tick and its place in the tick give
    // its column.
    std::multiset<int> heard;
    for (size_t i = 0; i < stream.size(); ++i) {
        if (stream[i] != sound::ClickPeak)
            continue;
        const size_t tick = i / static_cast<size_t>(perTick);
        const int offset = static_cast<int>(i % static_cast<size_t>(perTick));
        int k = (offset * c.step + perTick - 1) / perTick + 1;
        EXPECT_EQ(offset, (k - 1) * perTick / c.step) << "a click between two columns";
        // The start of a tick also sounds the previous tick's column when that tick did not.
        if (k == 1 && !tickSpikes[tick].count(tickColumns[tick] - c.step + 1))
            k = 0;
        heard.insert(tickColumns[tick] - c.step + k);
    }

    const QRgb pen = display::schemeColours(display::Scheme::Black).N.pen;
    const std::set<int> shown = spikeColumnsOnScreen(screens.N.image(), pen);
    ASSERT_GT(shown.size(), 20u) << "the recording draws spikes";
    EXPECT_EQ(std::set<int>(heard.begin(), heard.end()), shown);
    EXPECT_EQ(heard.size(), shown.size()) << "a spike heard twice";
}

INSTANTIATE_TEST_SUITE_P(
    Fibres, ClicksFollowTheScreen,
    ::testing::Values(Case{model::Electrode::II, 8}, Case{model::Electrode::Ia, 8},
                      Case{model::Electrode::Motor, 8}, Case{model::Electrode::II, 4},
                      Case{model::Electrode::Ia, 12}, Case{model::Electrode::II, 16}));

TEST(Clicks, ATickWithoutSpikesIsSilent) {
    sound::ClickTrack track;
    const sound::DrawnSpikes none{{}, 24, 8};
    const std::vector<int16_t> tick = sound::renderTick(track.next(none, Rate), Rate);
    EXPECT_EQ(std::count(tick.begin(), tick.end(), int16_t{0}), static_cast<long>(tick.size()));
}

TEST(Clicks, TheFirstTickOfARecordingAndAWrapDrawNoSpikes) {
    display::SweepState after;
    after.PasTemporel = 8;
    after.PositionBalayage = 8;
    EXPECT_TRUE(sound::drawnSpikes(-1, after, 21).columns.empty()); // no previous point
    EXPECT_EQ(sound::drawnSpikes(50, after, 21).columns, (std::vector<int32_t>{8, 11, 14}));
    after.PositionBalayage = 0; // wrapped: the tick only places its points
    EXPECT_TRUE(sound::drawnSpikes(50, after, 21).columns.empty());
    after.PositionBalayage = 16;
    EXPECT_TRUE(sound::drawnSpikes(50, after, 0).columns.empty());
}

// A tick's sound goes after what still waits, or over its tail when the device is late.
TEST(ClickTimeline, ATickWaitsAtMostTheBound) {
    struct Row {
        size_t waiting;
        size_t firstAt;
    };
    for (const Row row : {Row{0, 0}, Row{30, 30}, Row{100, 100}, Row{2000, 100}}) {
        sound::ClickTimeline timeline(100);
        timeline.add(std::vector<int16_t>(row.waiting, 1));
        std::vector<int16_t> tick(500, 0);
        tick[0] = 1000;
        timeline.add(tick);
        std::vector<int16_t> out(3000);
        timeline.take(out.data(), out.size());
        const auto first =
            std::find_if(out.begin(), out.end(), [](int16_t s) { return s >= 1000; });
        ASSERT_NE(first, out.end());
        EXPECT_EQ(static_cast<size_t>(first - out.begin()), row.firstAt) << row.waiting;
        EXPECT_EQ(*first, row.waiting > row.firstAt ? 1001 : 1000) << "laid over the tail";
        EXPECT_EQ(out.back(), 0) << "silence when nothing waits";
    }
}

} // namespace
