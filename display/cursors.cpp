/*
 * Moves the measuring cursors onto tick columns. nearestTickColumn snaps a pixel column to a tick
 * column, stepTickColumn snaps and then shifts by whole ticks, and both clamp to the last tick
 * inside the screen.
 */
#include "display/cursors.h"

#include "display/scales.h"

#include <algorithm>

namespace display {

namespace {

// The number k of the last tick column inside the screen (0 for a screen too narrow).
int32_t lastTick(int32_t PasTemporel, int32_t width) {
    if (PasTemporel <= 0 || width - 1 < SweepOffset)
        return 0;
    return (width - 1 - SweepOffset) / PasTemporel;
}

} // namespace

int32_t nearestTickColumn(int32_t x, int32_t PasTemporel, int32_t width) {
    if (PasTemporel <= 0)
        return SweepOffset;
    // Adding (PasTemporel−1)/2 rounds half down. With PasTemporel 4, x = SweepOffset+6 gives k 1
    // and x = SweepOffset+7 gives k 2.
    const int32_t k =
        x <= SweepOffset ? 0 : (x - SweepOffset + (PasTemporel - 1) / 2) / PasTemporel;
    return SweepOffset + std::min(k, lastTick(PasTemporel, width)) * PasTemporel;
}

int32_t stepTickColumn(int32_t column, int32_t ticks, int32_t PasTemporel, int32_t width) {
    if (PasTemporel <= 0)
        return SweepOffset;
    const int32_t k = (nearestTickColumn(column, PasTemporel, width) - SweepOffset) / PasTemporel;
    return SweepOffset + std::clamp(k + ticks, 0, lastTick(PasTemporel, width)) * PasTemporel;
}

} // namespace display
