#pragma once
// The kept trace: the three traces of one sweep, kept to be shown dimmed under the next
// sweeps. It is redrawn from its ticks, as a sweep at the present time step would plot
// them, so a different time scale spreads or packs it like the live traces.

#include "recording/sample.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace display {

struct KeptTrace {
    std::vector<recording::Sample> samples; // the sweep's ticks, left to right
    QString legend;                         // the conditions it was recorded in
};

// The pixels that the kept trace covers on the stretch, tension and nerve screens.
struct TracePixels {
    std::vector<QPoint> E, T, N;
};

// The kept trace's pixels on screens of these sizes at `PasTemporel` pixels per tick: each
// tick k of the kept sweep (counted from the sweep's left edge at the step it was recorded
// with) goes to column 8 + k × PasTemporel; the segments, baseline and spikes are drawn by
// the sweep's own rules. Ticks that would fall beyond the right edge are left out.
TracePixels tracePixels(const KeptTrace &trace, int32_t PasTemporel, QSize E, QSize T, QSize N);

// "Trace gardée : chat décérébré, fibre II, échelle normale, 14:32".
QString keptTraceLegend(const recording::Sample &conditions, const QString &clock);

} // namespace display
