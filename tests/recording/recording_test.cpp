// The kept recording: what a plotted tick keeps, when a new recording and a new sweep begin,
// the impulses counted once each, and the bound on its memory.
#include "recording/recording.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using recording::Recording;
using recording::Sample;
using recording::TickInput;

TickInput tickAt(uint64_t clock, int32_t column, bool drawn = true,
                 std::span<const int32_t> spikes = {}) {
    TickInput t;
    t.clock = clock;
    t.column = column;
    t.drawn = drawn;
    t.Etirement = static_cast<int32_t>(clock % 13);
    t.Tension = 8.0 + 0.125 * double(clock % 7);
    t.NombreImpulsions = static_cast<int32_t>(clock % 30);
    t.spikeColumns = spikes;
    t.Preparation = 2;
    t.fibre = model::Electrode::Ia;
    t.PasTemporel = 12;
    t.legHeld = clock % 2 == 1;
    return t;
}

TEST(Recording, KeepsEachPlottedTickWithItsConditions) {
    Recording r;
    r.restart(100);
    r.add(tickAt(101, 20, false));
    r.add(tickAt(102, 32));
    ASSERT_EQ(r.size(), 2u);
    const Sample &s = r.at(1);
    EXPECT_EQ(s.tick, 2);
    EXPECT_DOUBLE_EQ(s.time(), 0.2);
    EXPECT_EQ(s.column, 32);
    EXPECT_EQ(s.Etirement, 102 % 13);
    EXPECT_DOUBLE_EQ(s.stretchMm(), (102 % 13) / 2.0);
    EXPECT_DOUBLE_EQ(s.Tension, 8.0 + 0.125 * (102 % 7));
    EXPECT_EQ(s.frequency(), 102 % 30);
    EXPECT_EQ(s.Preparation, 2);
    EXPECT_EQ(s.fibre, model::Electrode::Ia);
    EXPECT_EQ(s.PasTemporel, 12);
    EXPECT_FALSE(s.legHeld);
    EXPECT_TRUE(r.at(0).legHeld);
    EXPECT_THROW((void)r.at(2), std::out_of_range);
}

TEST(Recording, ARestartKeepsTheLastRecordingReadableUntilTheNextTick) {
    Recording r;
    r.restart(0);
    for (uint64_t c = 1; c <= 5; ++c)
        r.add(tickAt(c, int32_t(8 + 8 * c)));
    r.restart(40); // a stop: the recording can still be exported
    EXPECT_EQ(r.size(), 5u);
    EXPECT_TRUE(r.currentSweep().empty()); // the screens were cleared
    r.add(tickAt(43, 16, false));          // resumed three ticks after the stop
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.at(0).tick, 3);
}

TEST(Recording, TheCurrentSweepBeginsAtTheLastClearing) {
    Recording r;
    r.restart(0);
    r.add(tickAt(1, 16, false));
    r.add(tickAt(2, 24));
    r.screensCleared(); // a wrap clears inside the tick, before its sample
    r.add(tickAt(3, 8, false));
    r.add(tickAt(4, 16));
    const std::vector<Sample> sweep = r.currentSweep();
    ASSERT_EQ(sweep.size(), 2u);
    EXPECT_EQ(sweep[0].column, 8);
    EXPECT_EQ(sweep[1].column, 16);
    EXPECT_EQ(r.size(), 4u); // the recording keeps the earlier sweep
    r.screensCleared();
    EXPECT_TRUE(r.currentSweep().empty());
}

TEST(Recording, CountsEachDrawnImpulseOnce) {
    // With 8 pixels per tick and a count of 21 the sweep puts a spike every third column and
    // each tick examines the previous tick's column again.
    Recording r;
    r.restart(0);
    const std::vector<int32_t> second{17, 20, 23}, third{26, 29, 32}, fourth{32, 35, 38},
        fifth{41, 44, 47};
    r.add(tickAt(1, 16, false));
    r.add(tickAt(2, 24, true, second));
    r.add(tickAt(3, 32, true, third));
    r.add(tickAt(4, 40, true, fourth)); // 32 was drawn by the tick before
    r.add(tickAt(5, 48, true, fifth));
    const int32_t expected[] = {0, 3, 3, 2, 3};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(r.at(i).impulses, expected[i]) << "tick " << i + 1;

    // The previous tick drew no spike at its column (another spacing): this one's counts.
    r.add(tickAt(6, 56, true, std::vector<int32_t>{48, 56}));
    EXPECT_EQ(r.at(5).impulses, 2);
    // A tick that only places its points draws nothing, whatever the count.
    r.screensCleared();
    r.add(tickAt(7, 8, false, std::vector<int32_t>{0, 8}));
    EXPECT_EQ(r.at(6).impulses, 0);
}

TEST(Recording, KeepsTheLastHourInBoundedMemory) {
    static_assert(Recording::Capacity >= 36'000);
    Recording r;
    r.restart(0);
    const uint64_t ticks = Recording::Capacity + 25;
    for (uint64_t c = 1; c <= ticks; ++c)
        r.add(tickAt(c, 16, false));
    EXPECT_EQ(r.size(), Recording::Capacity);
    EXPECT_EQ(r.dropped(), 25u);
    EXPECT_EQ(r.at(0).tick, 26);
    EXPECT_EQ(r.at(r.size() - 1).tick, int32_t(ticks));
    EXPECT_EQ(r.currentSweep().size(), Recording::Capacity);
    ::testing::Test::RecordProperty("one_hour_bytes", int(Recording::MaxBytes));
    std::printf("One hour of recording: %zu ticks, %zu bytes (%zu bytes a tick)\n",
                Recording::Capacity, Recording::MaxBytes, sizeof(Sample));
}

} // namespace
