/*
 * Places each drawn spike's click in time within the tick, builds one click as a decaying cosine
 * burst, and mixes those bursts into a tick of silence; renderTick rebuilds the shape from the
 * sample rate on every call.
 */
#include "sound/clicks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double ClickHz = 2000.0;
constexpr double ClickDecaySeconds = 0.0004;
constexpr double ClickSeconds = 0.002;

} // namespace

int samplesPerTick(int sampleRate) {
    // At 22050 Hz a tick holds 22050 * 100 / 1000 = 2205 samples; the integer division truncates.
    return sampleRate * TickMs / 1000;
}

std::vector<int> clickTimes(const std::vector<int32_t> &columns, int32_t x, int32_t PasTemporel,
                            int32_t heardColumn, int sampleRate) {
    std::vector<int> times;
    if (PasTemporel <= 0)
        return times;
    const int64_t perTick = samplesPerTick(sampleRate);
    const int64_t first = int64_t{x} - PasTemporel;
    for (const int32_t column : columns) {
        const int64_t k = column - first; // 0 … P
        if (k < 0 || k > PasTemporel)
            continue;
        if (column == heardColumn)
            continue;
        // With P = 4 and 2205 samples per tick, k = 3 gives 2 * 2205 / 4 = 1102; k = 0 gives -551,
        // which is raised to 0 and so shares the start of the tick with k = 1.
        const int64_t at = std::max<int64_t>(0, (k - 1) * perTick / PasTemporel);
        // Columns that land on the same sample give one click; given columns from left to right,
        // the times never decrease, so comparing with the last entry is enough.
        if (times.empty() || times.back() != at)
            times.push_back(static_cast<int>(at));
    }
    return times;
}

std::vector<int16_t> clickShape(int sampleRate) {
    // At 22050 Hz a click lasts lround(44.1) = 44 samples; the floor of 1 keeps very low rates
    // from giving an empty click.
    const int length = std::max(1, static_cast<int>(std::lround(ClickSeconds * sampleRate)));
    std::vector<int16_t> shape(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Starts at its peak so that the click's start is where it is placed.
        const double value = ClickPeak * std::exp(-t / ClickDecaySeconds) *
                             std::cos(2.0 * std::numbers::pi * ClickHz * t);
        shape[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(value));
    }
    return shape;
}

std::vector<int16_t> renderTick(const std::vector<int> &times, int sampleRate) {
    std::vector<int16_t> samples(static_cast<size_t>(samplesPerTick(sampleRate)), 0);
    const std::vector<int16_t> shape = clickShape(sampleRate);
    for (const int start : times) {
        for (size_t i = 0; i < shape.size(); ++i) {
            const size_t at = static_cast<size_t>(start) + i;
            if (start < 0 || at >= samples.size())
                break;
            const int sum = samples[at] + shape[i];
            samples[at] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
        }
    }
    return samples;
}

} // namespace sound
