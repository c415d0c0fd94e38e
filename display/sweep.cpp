/*
 * Advances the sweep one tick and plots it through the screens' canvases. The pens carry each line
 * on from the previous tick. SweepState holds the position and the last stretch row between calls,
 * so the calls must come in timer order. Callbacks let the window clear the screens on wrap and
 * show the count.
 */
#include "display/sweep.h"

#include "display/scales.h"
#include "display/spikes.h"
#include "model/arithmetic.h"

namespace display {

namespace arith = model::arith;

PlottedTick sweepStep(Screens &screens, SweepState &sweep, int32_t Etirement, double Tension,
                      int32_t NombreImpulsions, const std::function<void()> &clearAndCopy,
                      const std::function<void(int32_t)> &showCount) {
    PlottedTick plotted;
    if (!sweep.Enregistrement) {
        return plotted;
    }
    plotted.plotted = true;

    const int32_t yE = stretchRow(screens.E.height(), Etirement);
    const int32_t yT = tensionRow(screens.T.height(), Tension);
    const int32_t yB = baselineRow(screens.N.height());
    const int32_t yS = spikeTopRow(screens.N.height());

    // For example, with E 400 wide and step 8, moving from 392 to 400 wraps, since 400 > 392.
    sweep.PositionBalayage = arith::add(sweep.PositionBalayage, sweep.PasTemporel);
    if (sweep.PositionBalayage > screens.E.width() - SweepOffset) {
        sweep.PositionBalayage = 0;
        // A negative DernierY makes the tick after the wrap only place its points, so no line
        // crosses back from the right edge.
        sweep.DernierY = -1;
        if (clearAndCopy) {
            clearAndCopy();
        }
    }
    const int32_t x = arith::add(sweep.PositionBalayage, SweepOffset);

    if (showCount) {
        showCount(NombreImpulsions);
    }

    toolkit::Canvas &e = screens.E.canvas();
    toolkit::Canvas &t = screens.T.canvas();
    toolkit::Canvas &n = screens.N.canvas();
    plotted.column = x;
    // The row is tested rather than a flag. A stretch point at row 0 or above the screen also
    // suppresses the next segment.
    if (sweep.DernierY > 0) {
        plotted.drawn = true;
        e.lineTo(x, yE);
        t.lineTo(x, yT);
        n.lineTo(x, yB);
        plotted.spikeColumns =
            spikeColumns(sweep.PositionBalayage, sweep.PasTemporel, NombreImpulsions);
        for (const int32_t column : plotted.spikeColumns) {
            n.moveTo(column, yB);
            n.lineTo(column, yS);
        }
        n.moveTo(x, yB);
    } else {
        e.moveTo(x, yE);
        t.moveTo(x, yT);
        n.moveTo(x, yB);
    }

    // Recorded after plotting, so the next tick decides from this tick's stretch row.
    sweep.DernierY = yE;
    return plotted;
}

} // namespace display
