#pragma once
// Clearing the screens: background, graticule, time marks and labels. The copy to the
// window that ends a clearing is the caller's.

#include "display/screens.h"
#include "model/electrode.h"

#include <QSize>

namespace display {

// Puts the sweep back to the left edge with no previous point (PositionBalayage 0,
// DernierY −1), then repaints the three screens in the scheme's colours. A picture still
// empty takes the given size; one that already has a size keeps it. The nerve screen's
// labels are placed with the window's font: its size in points and its height in pixels.
void clearScreens(Screens &screens, SweepState &sweep, QSize sizeE, QSize sizeT, QSize sizeN,
                  Scheme scheme, model::Electrode electrode, int windowFontPoints,
                  int windowFontHeight);

} // namespace display
