#pragma once
// The measuring cursors' read-out: the values of the sweep on the screens at the columns of
// cursors A and B, and what lies between them. A pure function of the sweep's samples.

#include "recording/sample.h"

#include <cstdint>
#include <optional>
#include <span>

namespace recording {

struct CursorReading {
    int32_t column = 0;
    // The sample of the tick plotted at that column; none when the sweep has not reached it.
    std::optional<Sample> sample;
};

struct Readout {
    std::optional<CursorReading> a, b; // none for a cursor not placed

    // Between A and B, when both columns are reached (each a difference B − A):
    bool between = false;
    double dt = 0.0;         // s
    double dStretchMm = 0.0; // mm
    double dTension = 0.0;   // N
    // Impulses drawn on the nerve screen after A up to B (ticks of columns in (A, B]).
    int32_t impulses = 0;
    // Those impulses over the sweep time that holds them (0.1 s per tick); none when A and B
    // are on the same tick.
    std::optional<double> meanFrequency; // imp/s
};

// `sweep`: the samples of the sweep on the screens, left to right (Recording::currentSweep).
Readout readCursors(std::span<const Sample> sweep, std::optional<int32_t> columnA,
                    std::optional<int32_t> columnB);

} // namespace recording
