#pragma once
// One plotted tick of a recording, as the recording keeps it.

#include "model/electrode.h"

#include <cstdint>

namespace recording {

// Ticks per second of the main window's timer (100 ms).
inline constexpr int32_t TicksPerSecond = 10;

struct Sample {
    int32_t tick = 0;             // ticks since the recording started; the time is tick / 10 s
    int32_t Etirement = 0;        // stretch in the apparatus's units (2 units = 1 mm)
    int32_t NombreImpulsions = 0; // discharge frequency of the recorded fibre, imp/s
    model::Electrode fibre = model::Electrode::II;
    double Tension = 0.0;   // tension in newtons
    int16_t column = 0;     // x of the tick's points on the screens (PositionBalayage + 8)
    int16_t impulses = 0;   // impulses drawn on the nerve screen for this tick
    int8_t Preparation = 0; // 0 no animal, 1 decerebrate cat, 2 spinal cat
    int8_t PasTemporel = 8; // time scale: pixels per tick (4, 8, 12 or 16)
    bool legHeld = false;   // the apparatus held the leg stretched (PatteEtiree)

    double time() const { return tick / double(TicksPerSecond); } // s since the start
    double stretchMm() const { return Etirement / 2.0; }          // mm
    int32_t frequency() const { return NombreImpulsions; }        // imp/s

    friend bool operator==(const Sample &, const Sample &) = default;
};

static_assert(sizeof(Sample) == 32, "one hour of ticks in 1.1 MiB");

} // namespace recording
