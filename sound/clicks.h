#pragma once
// The loudspeaker's sound for one recorded tick: one short click per spike that the nerve
// screen draws, at the same place in time as the spike is in space. A tick covers the
// columns from the previous tick's point (x − P) to its own (x); column x − P + k sounds
// (k − 1) / P of the way through the tick, so that the clicks of consecutive ticks keep the
// spacing of the spikes on the screen. The column x − P belongs to both ticks: it sounds
// with the tick that drew it first, at the very start of the next tick when that one is
// the first to draw it.

#include <cstdint>
#include <vector>

namespace sound {

// Sound of one tick: 100 ms of mono 16-bit samples.
inline constexpr int TickMs = 100;

int samplesPerTick(int sampleRate);

// When each spike of the tick sounds, in samples from the start of the tick, in order.
// `columns` are the spike columns the screen drew at this tick (display::spikeColumns),
// `x` the tick's own column, `PasTemporel` the sweep's step. `heardColumn` is the column
// the previous tick already sounded at its end (−1 for none): it is not sounded twice.
std::vector<int> clickTimes(const std::vector<int32_t> &columns, int32_t x, int32_t PasTemporel,
                            int32_t heardColumn, int sampleRate);

// The click: a 2 kHz burst that starts at its peak, ClickPeak, and dies away within two
// milliseconds; no sample after the first reaches the peak again.
inline constexpr int16_t ClickPeak = 16000;
std::vector<int16_t> clickShape(int sampleRate);

// One tick of sound: silence with a click starting at each time (clicks that overlap add up,
// clipped to the 16-bit range; a click that runs past the end of the tick is cut).
std::vector<int16_t> renderTick(const std::vector<int> &times, int sampleRate);

} // namespace sound
