#pragma once
// One tick of a recording: the sweep moves PasTemporel pixels to the right and plots the
// tick's stretch and tension points and the nerve baseline and spikes, each screen's line
// starting where its pen was left at the tick before. The copy to the window that ends a
// tick is the caller's.

#include "display/screens.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace display {

// What a tick plotted: the column of its points, whether it drew its segments (or only
// placed its points), and the spike columns it drew.
struct PlottedTick {
    bool plotted = false; // false: no recording runs and nothing was plotted
    int32_t column = 0;
    bool drawn = false;
    std::vector<int32_t> spikeColumns;
};

// Plots one tick while a recording runs (does nothing otherwise). When the sweep passes the
// right edge (PositionBalayage > W_E − 8) it starts again at the left and calls
// `clearAndCopy`, the window's full clearing of the screens, and that tick only places its
// points. `showCount` receives the discharge count to show, at every plotted tick.
PlottedTick sweepStep(Screens &screens, SweepState &sweep, int32_t Etirement, double Tension,
                      int32_t NombreImpulsions, const std::function<void()> &clearAndCopy,
                      const std::function<void(int32_t)> &showCount);

} // namespace display
