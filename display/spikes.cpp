/*
 * Decides where spikes go: the spacing comes from the pulse count, and each tick tests the columns
 * it advanced over.
 */
#include "display/spikes.h"

#include "display/scales.h"
#include "model/arithmetic.h"

namespace display {

namespace arith = model::arith;

int32_t spikeSpacing(int32_t PasTemporel, int32_t NombreImpulsions) {
    if (NombreImpulsions <= 0) {
        return 0;
    }
    // With 8 px per tick and 4 pulses, the spacing is 80 div 4 = 20.
    return arith::quotient(arith::mul(TicksPerSecond, PasTemporel), NombreImpulsions);
}

bool isSpikeColumn(int32_t position, int32_t spacing) {
    // A spacing of −1 divides everything (and INT32_MIN % −1 is undefined).
    return spacing == 0 || spacing == -1 || position % spacing == 0;
}

std::vector<int32_t> spikeColumns(int32_t PositionBalayage, int32_t PasTemporel,
                                  int32_t NombreImpulsions) {
    std::vector<int32_t> columns;
    if (NombreImpulsions <= 0) {
        return columns;
    }
    const int32_t spacing = spikeSpacing(PasTemporel, NombreImpulsions);
    const int32_t x = arith::add(PositionBalayage, SweepOffset);
    // Counting in 64 bits keeps −PasTemporel from overflowing. A negative step runs no iterations.
    // For example, at P = 8 and spacing 20, the tick at position 40 tests 32…40 and finds only 40,
    // which is column 48.
    for (int64_t i = -int64_t{PasTemporel}; i <= 0; ++i) {
        const auto offset = static_cast<int32_t>(i);
        if (isSpikeColumn(arith::add(PositionBalayage, offset), spacing)) {
            columns.push_back(arith::add(x, offset));
        }
    }
    return columns;
}

} // namespace display
