// A shorter day: 20,000 ticks (about 33 minutes of the program's time) with a recording
// running and random commands. Under the sanitizers any fault ends the run with a report.
// The resident memory must not grow over the second half of the run: a leak grows it
// tick after tick, while the caches and the sanitizers' own books fill up early and stay.
#include "recording/recording.h"
#include "tests/soak/soak_driver.h"

#include <gtest/gtest.h>

TEST(Soak, TwentyThousandTicksWithCommandsKeepTheirMemory) {
    Soak soak(20261216);
    const SoakReport report = soak.run(20000);
    EXPECT_EQ(report.ticks, 20000);
    // The run did what it says: mostly recording, many commands, modal windows opened.
    EXPECT_GT(report.recordedTicks, report.ticks / 2);
    EXPECT_GT(report.commands, 500);
    EXPECT_GT(report.modalShowings, 20);
    ASSERT_GT(report.rssAtHalf, 0);
    EXPECT_LE(report.rssAtEnd, report.rssAtHalf * 105 / 100)
        << "after the first minute: " << report.rssAfterFirstMinute
        << " bytes; half-way: " << report.rssAtHalf << " bytes; at the end: " << report.rssAtEnd
        << " bytes";
    // The live heap, free of the allocator's reserves, says the same more sharply; the kept
    // recording's ring may be allocated at one moment and not yet at the other (a new main
    // window reserves it at its first plotted tick).
    ASSERT_GT(report.heapAtHalf, 0);
    EXPECT_LE(report.heapAtEnd,
              report.heapAtHalf * 105 / 100 + int64_t(recording::Recording::MaxBytes))
        << "live heap half-way: " << report.heapAtHalf << " bytes; at the end: " << report.heapAtEnd
        << " bytes";
}
