#pragma once
// From the sweep to the loudspeaker: which spikes a tick drew, and when each is heard.

#include "display/screens.h"

#include <cstdint>
#include <vector>

namespace sound {

// The spikes the sweep step has just drawn on the nerve screen.
struct DrawnSpikes {
    std::vector<int32_t> columns; // left to right; empty when the tick drew none
    int32_t x = 0;                // the tick's own column
    int32_t PasTemporel = 0;
};

// What the sweep step drew, from DernierY as it was before the step, the sweep after it and
// the tick's count: a tick draws spikes only when there was a previous point, the sweep did
// not wrap, and the count is above 0.
DrawnSpikes drawnSpikes(int32_t DernierYBefore, const display::SweepState &after,
                        int32_t NombreImpulsions);

// Follows the ticks of a recording and gives, for each, the times of its clicks (see
// clickTimes): a column drawn at the end of one tick and again at the start of the next is
// heard once.
class ClickTrack {
public:
    std::vector<int> next(const DrawnSpikes &spikes, int sampleRate);
    void forget() { heardColumn_ = -1; }

private:
    int32_t heardColumn_ = -1;
};

} // namespace sound
