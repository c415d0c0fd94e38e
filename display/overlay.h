#pragma once
// What is composed over the screens when they are copied to the window, never drawn into
// their pictures: the kept trace, dimmed, under the traces (it only covers background
// pixels) with its legend, and the measuring cursors A and B, thin vertical lines across the
// three screens with their letters.

#include "display/kept_trace.h"
#include "display/screens.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace display {

// Where the three screens are on the window.
struct ScreenPlaces {
    QRect E, T, N;
};

enum class Cursor { A, B };

// Colours of the overlay in each scheme, chosen to stand apart from the traces' pens.
struct OverlayColours {
    QRgb kept;    // the kept trace and its legend
    QRgb cursorA; // cursor A
    QRgb cursorB; // cursor B
};
OverlayColours overlayColours(Scheme scheme);

class Overlay {
public:
    // The kept trace's pixels (tracePixels) and its legend; an empty legend and no pixels
    // take it away.
    void setKeptTrace(TracePixels pixels, const QString &legend);
    void clearKeptTrace();
    bool hasKeptTrace() const { return keptShown_; }

    // The cursors' columns on the screens; the active one is marked.
    void setCursors(std::optional<int32_t> a, std::optional<int32_t> b, Cursor active);
    void clearCursors();
    bool hasCursors() const { return a_ || b_; }

    // The font of the letters and the legend.
    void setFont(const QFont &font) { font_ = font; }

    // Draws the overlay onto `area` (32-bit RGB), whose screens are at `places` in
    // `scheme`'s colours (their backgrounds tell the kept trace where it may show).
    void compose(QImage &area, const ScreenPlaces &places, Scheme scheme) const;

private:
    void composeKept(QImage &area, const ScreenPlaces &places, Scheme scheme) const;
    void composeCursors(QImage &area, const ScreenPlaces &places, Scheme scheme) const;

    TracePixels kept_;
    QString legend_;
    bool keptShown_ = false;
    std::optional<int32_t> a_, b_;
    Cursor active_ = Cursor::A;
    QFont font_;
};

} // namespace display
