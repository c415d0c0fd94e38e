/*
 * Paints the overlay straight into the window's 32-bit image after the screens are copied. The
 * kept trace only recolours pixels still showing a screen's background, so live traces stay
 * visible. The cursors draw full-height lines on all three screens and lettered boxes near the top
 * of the nerve screen. Colours depend on the scheme, and the legend and letters use the font from
 * setFont.
 */
#include "display/overlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace display {

namespace {

// Compares colours without their alpha byte, since image pixels may carry a different alpha than
// qRgb values.
constexpr QRgb rgbOnly(QRgb colour) {
    return colour & 0xffffffu;
}

// Sets the pixels of `points` (relative to `place`) that show `background` to `colour`.
void underTraces(QImage &area, const std::vector<QPoint> &points, const QRect &place,
                 QRgb background, QRgb colour) {
    // Clips to both the screen's place and the image, so points outside either are skipped.
    const QRect inside = place.intersected(area.rect());
    for (const QPoint &p : points) {
        const QPoint at = p + place.topLeft();
        if (!inside.contains(at))
            continue;
        QRgb &pixel = reinterpret_cast<QRgb *>(area.scanLine(at.y()))[at.x()];
        // A pixel already drawn by a live trace or graticule keeps its colour. The new colour is
        // made fully opaque.
        if (rgbOnly(pixel) == rgbOnly(background))
            pixel = colour | 0xff000000u;
    }
}

// Rows are clipped to the image as well as the place, so a place reaching past the image is safe
// to pass.
void verticalLine(QImage &area, int x, const QRect &place, QRgb colour) {
    if (x < 0 || x >= area.width())
        return;
    const int top = std::max(place.top(), 0);
    const int bottom = std::min(place.bottom(), area.height() - 1);
    for (int y = top; y <= bottom; ++y)
        reinterpret_cast<QRgb *>(area.scanLine(y))[x] = colour | 0xff000000u;
}

} // namespace

OverlayColours overlayColours(Scheme scheme) {
    if (scheme == Scheme::White)
        return {qRgb(165, 165, 165), qRgb(0, 90, 230), qRgb(200, 0, 150)};
    return {qRgb(125, 125, 125), qRgb(60, 190, 255), qRgb(255, 80, 255)};
}

// Marks the kept trace shown even when the pixels and legend are empty; only clearKeptTrace hides
// it.
void Overlay::setKeptTrace(TracePixels pixels, const QString &legend) {
    kept_ = std::move(pixels);
    legend_ = legend;
    keptShown_ = true;
}

void Overlay::clearKeptTrace() {
    kept_ = {};
    legend_.clear();
    keptShown_ = false;
}

void Overlay::setCursors(std::optional<int32_t> a, std::optional<int32_t> b, Cursor active) {
    a_ = a;
    b_ = b;
    active_ = active;
}

void Overlay::clearCursors() {
    a_.reset();
    b_.reset();
}

// The kept trace is composed first, so cursor lines, which overwrite any pixel, lie over it.
void Overlay::compose(QImage &area, const ScreenPlaces &places, Scheme scheme) const {
    if (area.isNull())
        return;
    if (keptShown_)
        composeKept(area, places, scheme);
    if (hasCursors())
        composeCursors(area, places, scheme);
}

void Overlay::composeKept(QImage &area, const ScreenPlaces &places, Scheme scheme) const {
    const SchemeColours screens = schemeColours(scheme);
    const QRgb dim = overlayColours(scheme).kept;
    underTraces(area, kept_.E, places.E, screens.E.background, dim);
    underTraces(area, kept_.T, places.T, screens.T.background, dim);
    underTraces(area, kept_.N, places.N, screens.N.background, dim);
    if (legend_.isEmpty())
        return;
    // Top right of the nerve screen: above its spikes, clear of its own label.
    QPainter painter(&area);
    painter.setClipRect(places.N);
    painter.setFont(font_);
    painter.setPen(QColor(dim));
    const QFontMetrics metrics(font_);
    // Insets the legend 4 pixels from the left, 6 from the top and 6 from the right, one text line
    // high, right-aligned.
    const QRect text = places.N.adjusted(4, 6, -6, 0);
    painter.drawText(QRect(text.topLeft(), QSize(text.width(), metrics.height())),
                     Qt::AlignRight | Qt::AlignTop, legend_);
}

void Overlay::composeCursors(QImage &area, const ScreenPlaces &places, Scheme scheme) const {
    const OverlayColours colours = overlayColours(scheme);
    // Pairs each cursor's column with its identity, so both loops treat A and B alike.
    const std::pair<const std::optional<int32_t> *, Cursor> cursors[] = {{&a_, Cursor::A},
                                                                         {&b_, Cursor::B}};
    for (const auto &[column, which] : cursors) {
        if (!*column)
            continue;
        const QRgb colour = which == Cursor::A ? colours.cursorA : colours.cursorB;
        // A cursor column counts from each screen's own left edge, so the line stands at the same
        // offset on all three.
        for (const QRect *place : {&places.N, &places.T, &places.E})
            verticalLine(area, place->left() + **column, *place, colour);
    }

    // The letters, at the top of the nerve screen beside their lines; the active cursor's
    // letter on a filled box.
    QPainter painter(&area);
    painter.setClipRect(places.N);
    QFont bold = font_;
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    const int boxHeight = metrics.height() + 2;
    // Puts the box just above the spike tops, a quarter of the way down. For example, at height
    // 200 with a 14-pixel font: 50 − 16 − 3 = 31 below the screen's top.
    const int top = places.N.top() + places.N.height() / 4 - boxHeight - 3;
    for (const auto &[column, which] : cursors) {
        if (!*column)
            continue;
        const QRgb colour = which == Cursor::A ? colours.cursorA : colours.cursorB;
        const QString letter = which == Cursor::A ? QStringLiteral("A") : QStringLiteral("B");
        const QRect box(places.N.left() + **column + 2, top, metrics.horizontalAdvance(letter) + 6,
                        boxHeight);
        const SchemeColours screens = schemeColours(scheme);
        // The active cursor's letter is drawn in the background colour on a filled box; the other
        // gets an outline in its colour.
        if (which == active_) {
            painter.fillRect(box, QColor(colour));
            painter.setPen(QColor(screens.N.background));
        } else {
            painter.setPen(QColor(colour));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        painter.drawText(box, Qt::AlignCenter, letter);
    }
}

} // namespace display
