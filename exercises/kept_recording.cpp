/*
 * Converts the kept recording into exercise samples, one per tick, marking a new run wherever a
 * tick does not directly follow the previous one.
 */
#include "exercises/kept_recording.h"

namespace exercises {

Recording fromKeptRecording(const recording::Recording &kept) {
    Recording samples;
    samples.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const recording::Sample &s = kept.at(i);
        const bool startsRun = i == 0 || s.tick != kept.at(i - 1).tick + 1;
        samples.push_back({s.Preparation, s.fibre, s.Etirement, s.Tension, s.NombreImpulsions,
                           s.legHeld, startsRun});
    }
    return samples;
}

} // namespace exercises
