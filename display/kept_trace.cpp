/*
 * Computes which pixels a kept sweep covers on each screen by replaying its samples into three
 * off-screen pictures with the same stepping, wrap bound and pen moves as sweepStep, then listing
 * every inked pixel. Overlay composes those lists later.
 */
#include "display/kept_trace.h"

#include "display/scales.h"
#include "display/spikes.h"
#include "recording/names.h"
#include "toolkit/picture.h"

namespace display {

namespace {

// Pictures start in Blank and are drawn in Ink, so any pixel whose RGB equals Ink's was drawn.
constexpr QRgb Blank = qRgb(0, 0, 0);
constexpr QRgb Ink = qRgb(255, 255, 255);

void prepare(toolkit::Picture &picture, QSize size) {
    picture.canvas().setBrushColor(QColor(Blank));
    picture.canvas().setPenColor(QColor(Ink));
    picture.setSize(size.width(), size.height());
}

// Walks the image row by row and treats each scan line as 32-bit QRgb values, ignoring alpha.
// Points come out top to bottom and left to right.
std::vector<QPoint> inked(const toolkit::Picture &picture) {
    std::vector<QPoint> points;
    const QImage &image = picture.image();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffffu) == (Ink & 0xffffffu))
                points.emplace_back(x, y);
    }
    return points;
}

} // namespace

TracePixels tracePixels(const KeptTrace &trace, int32_t PasTemporel, QSize E, QSize T, QSize N) {
    toolkit::Picture e, t, n;
    prepare(e, E);
    prepare(t, T);
    prepare(n, N);
    // With no time step or an empty stretch screen, nothing is drawn.
    if (PasTemporel > 0 && !E.isEmpty()) {
        const int32_t yB = baselineRow(N.height());
        const int32_t yS = spikeTopRow(N.height());
        int32_t lastY = -1; // as DernierY: the first tick only places its points
        for (const recording::Sample &s : trace.samples) {
            // A sample with no time step of its own is taken as recorded at the present one.
            const int32_t recordedStep = s.PasTemporel > 0 ? s.PasTemporel : PasTemporel;
            // For example, a sample recorded at step 4 in column 20 is tick (20 − 8) / 4 = 3. At a
            // present step of 8 it lands at position 24, column 32.
            const int64_t tick = (int64_t{s.column} - SweepOffset) / recordedStep;
            const int64_t position = tick * PasTemporel;
            // Samples run left to right, so once one passes the same right-edge bound that makes
            // sweepStep wrap, every later one does too.
            if (position < 0 || position > E.width() - SweepOffset)
                break;
            const auto x = static_cast<int32_t>(position + SweepOffset);
            const int32_t yE = stretchRow(E.height(), s.Etirement);
            const int32_t yT = tensionRow(T.height(), s.Tension);
            // Like DernierY, a stretch row of 0 or less makes the next sample only place its
            // points, even mid-sweep.
            if (lastY > 0) {
                e.canvas().lineTo(x, yE);
                t.canvas().lineTo(x, yT);
                n.canvas().lineTo(x, yB);
                for (const int32_t column : spikeColumns(static_cast<int32_t>(position),
                                                         PasTemporel, s.NombreImpulsions)) {
                    n.canvas().moveTo(column, yB);
                    n.canvas().lineTo(column, yS);
                }
                // Returns the nerve pen to the baseline at x, so the next segment starts there
                // rather than at a spike top.
                n.canvas().moveTo(x, yB);
            } else {
                e.canvas().moveTo(x, yE);
                t.canvas().moveTo(x, yT);
                n.canvas().moveTo(x, yB);
            }
            lastY = yE;
        }
    }
    return {inked(e), inked(t), inked(n)};
}

QString keptTraceLegend(const recording::Sample &conditions, const QString &clock) {
    return QString::fromUtf8("Trace gardée\u00a0: %1, %2, échelle %3, %4")
        .arg(QString::fromStdString(recording::animalName(conditions.Preparation)),
             QString::fromStdString(recording::fibreName(conditions.fibre)),
             QString::fromStdString(recording::timeScaleName(conditions.PasTemporel)), clock);
}

} // namespace display
