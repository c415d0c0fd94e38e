#pragma once
// Where the stretch, tension and nerve traces go on their screens. Rows count downward from
// the top edge; the zero of the stretch and tension screens lies three quarters of the way
// down and larger values plot higher. Integer products wrap around like the rest of the
// program's 32-bit arithmetic, so no input is undefined; a far value simply lands far
// outside the screen.

#include <cstdint>

namespace display {

// Timer period and the ticks in one second of sweep.
inline constexpr int32_t TimerIntervalMs = 100;
inline constexpr int32_t TicksPerSecond = 1000 / TimerIntervalMs;

// The tick's points are drawn at column PositionBalayage + SweepOffset.
inline constexpr int32_t SweepOffset = 8;

// (3 × H) div 4: the zero row of the stretch and tension screens, the nerve baseline.
int32_t zeroRow(int32_t height);

// (3 × H) div 4 − ((H × e) div 8) div 2.
int32_t stretchRow(int32_t height, int32_t Etirement);

// (3 × H) div 4 − nearest(H × T / 50 / 2), evaluated in extended precision, halves to even.
int32_t tensionRow(int32_t height, double Tension);

// Nerve baseline (3 × H) div 4 and spike top H div 4.
int32_t baselineRow(int32_t height);
int32_t spikeTopRow(int32_t height);

} // namespace display
