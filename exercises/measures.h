#pragma once
// The measures of the exercises, computed from the student's own recording. Each looks for
// the part of the recording it needs (a rest, a hold at a stretch, a ramp, the leg held)
// with the exercise's animal and fibre; when none is there, it says what to record first.
//
// Durations count ticks (10 per second). A hold is a run of ticks at one stretch with the
// leg free; a ramp is a rise of the stretch of at least 2 mm (4 units) with no fall and no
// pause longer than 0,6 s, fast at 1 unit per tick (5 mm/s) or more, slow at 0,5 unit per
// tick or less.

#include "exercises/exercise.h"
#include "exercises/recording.h"

#include <optional>
#include <string>

namespace exercises {

struct MeasureResult {
    std::optional<double> value; // absent when the recording lacks what the measure needs
    std::string recordFirst;     // then: "Enregistrez d'abord …"
};

MeasureResult measure(const Exercise &e, const Recording &recording);

// The rules above, for the documentation and the tests.
inline constexpr int RestTicks = 20;    // a rest of 2 s, its last second measured
inline constexpr int PlateauTicks = 20; // a hold of 2 s: the adaptation has settled
inline constexpr int HoldTicks = 10;    // 1 s of discharge at a held stretch
inline constexpr int HeldLegTicks = 10; // 1 s of leg held, the first 5 ticks left out
inline constexpr int RampRise = 4;      // units
inline constexpr int RampPauseTicks = 6;

std::string animalName(int32_t Preparation); // "le chat décérébré"
std::string fibreName(model::Electrode e);   // "la fibre II"

} // namespace exercises
