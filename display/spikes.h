#pragma once
// Where a tick's spikes fall on the nerve screen. A tick examines the columns from the
// previous tick's x to its own, both included (i = −P … 0 around x = PositionBalayage + 8),
// and puts a spike where PositionBalayage + i is a multiple of the spacing (10 × P) div n.

#include <cstdint>
#include <vector>

namespace display {

// (10 × PasTemporel) div NombreImpulsions; 0 when the count exceeds 10 × PasTemporel.
// A count of 0 or less has no spikes and gives 0 as well.
int32_t spikeSpacing(int32_t PasTemporel, int32_t NombreImpulsions);

// Whether the column whose sweep position (column − 8) is `position` carries a spike.
// A spacing of 0 (more spikes than columns) puts a spike at every column.
bool isSpikeColumn(int32_t position, int32_t spacing);

// The columns x of the spikes drawn by the tick at PositionBalayage, left to right; none
// for a count of 0 or less.
std::vector<int32_t> spikeColumns(int32_t PositionBalayage, int32_t PasTemporel,
                                  int32_t NombreImpulsions);

} // namespace display
