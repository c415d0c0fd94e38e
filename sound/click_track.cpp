/*
 * Turns a sweep step into the spikes it drew, and remembers across ticks the one column a tick
 * sounded at its end, so that clickTimes skips that column when the next tick draws it again.
 */
#include "sound/click_track.h"

#include "display/scales.h"
#include "display/spikes.h"
#include "sound/clicks.h"

namespace sound {

DrawnSpikes drawnSpikes(int32_t DernierYBefore, const display::SweepState &after,
                        int32_t NombreImpulsions) {
    DrawnSpikes drawn;
    drawn.PasTemporel = after.PasTemporel;
    drawn.x = after.PositionBalayage + display::SweepOffset;
    const bool wrapped = after.PositionBalayage == 0;
    if (DernierYBefore > 0 && !wrapped && NombreImpulsions > 0)
        drawn.columns =
            display::spikeColumns(after.PositionBalayage, after.PasTemporel, NombreImpulsions);
    return drawn;
}

std::vector<int> ClickTrack::next(const DrawnSpikes &spikes, int sampleRate) {
    std::vector<int> times =
        clickTimes(spikes.columns, spikes.x, spikes.PasTemporel, heardColumn_, sampleRate);
    // Only a spike on the tick's own column x is carried over; any other ending resets the memory
    // to -1.
    const bool endsOnSpike = !spikes.columns.empty() && spikes.columns.back() == spikes.x;
    heardColumn_ = endsOnSpike ? spikes.x : -1;
    return times;
}

} // namespace sound
