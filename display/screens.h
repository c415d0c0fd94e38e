#pragma once
// The three oscilloscope screens, their colour schemes, and the state of the sweep.

#include "toolkit/picture.h"

#include <QRgb>
#include <cstdint>

namespace display {

// Black scheme (the "noir" item marked) or white scheme.
enum class Scheme { Black, White };

// Stretch, tension and nerve screens. Each picture takes its size at its first clearing and
// keeps it.
struct Screens {
    toolkit::Picture E; // stretch, ImageOscilloE
    toolkit::Picture T; // tension, ImageOscilloT
    toolkit::Picture N; // nerve, ImageOscilloN
};

struct SweepState {
    int32_t PasTemporel = 0;      // pixels per tick: 4, 8, 12 or 16
    bool Enregistrement = false;  // a recording runs
    int32_t PositionBalayage = 0; // the tick's points are drawn at PositionBalayage + 8
    int32_t DernierY = 0;         // last stretch point's row; 0 or less: no previous point
};

struct ScreenColours {
    QRgb background;
    QRgb pen; // lines, dots, marks and texts
};

struct SchemeColours {
    ScreenColours E, T, N;
};

// Black scheme: black backgrounds, red / yellow / teal pens. White scheme: white
// backgrounds, black pens.
SchemeColours schemeColours(Scheme scheme);

} // namespace display
