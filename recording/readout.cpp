#include "recording/readout.h"

#include <algorithm>

namespace recording {

namespace {

std::optional<CursorReading> readAt(std::span<const Sample> sweep, std::optional<int32_t> column) {
    if (!column)
        return std::nullopt;
    CursorReading reading;
    reading.column = *column;
    const auto it = std::lower_bound(sweep.begin(), sweep.end(), *column,
                                     [](const Sample &s, int32_t c) { return s.column < c; });
    if (it != sweep.end() && it->column == *column)
        reading.sample = *it;
    return reading;
}

} // namespace

Readout readCursors(std::span<const Sample> sweep, std::optional<int32_t> columnA,
                    std::optional<int32_t> columnB) {
    Readout r;
    r.a = readAt(sweep, columnA);
    r.b = readAt(sweep, columnB);
    if (!r.a || !r.b || !r.a->sample || !r.b->sample)
        return r;

    const Sample &a = *r.a->sample;
    const Sample &b = *r.b->sample;
    r.between = true;
    r.dt = b.time() - a.time();
    r.dStretchMm = b.stretchMm() - a.stretchMm();
    r.dTension = b.Tension - a.Tension;

    const int32_t from = std::min(a.column, b.column);
    const int32_t to = std::max(a.column, b.column);
    int32_t ticks = 0;
    for (const Sample &s : sweep) {
        if (s.column > from && s.column <= to) {
            r.impulses += s.impulses;
            ++ticks;
        }
    }
    if (ticks > 0)
        r.meanFrequency = r.impulses * double(TicksPerSecond) / ticks;
    return r;
}

} // namespace recording
