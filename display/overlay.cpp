#include "display/overlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace display {

namespace {

constexpr QRgb rgbOnly(QRgb colour) {
    return colour & 0xffffffu;
}

// Sets the pixels of `points` (relative to `place`) that show `background` to `colour`.
void underTraces(QImage &area, const std::vector<QPoint> &points, const QRect &place,
                 QRgb background, QRgb colour) {
    const QRect inside = place.intersected(area.rect());
    uchar *bits = area.bits();
    const qsizetype stride = area.bytesPerLine();
    const QRgb wanted = rgbOnly(background);
    const QRgb dim = colour | 0xff000000u;
    for (const QPoint &p : points) {
        const int x = p.x() + place.left();
        const int y = p.y() + place.top();
        if (x < inside.left() || x > inside.right() || y < inside.top() || y > inside.bottom())
            continue;
        QRgb &pixel = reinterpret_cast<QRgb *>(bits + y * stride)[x];
        if (rgbOnly(pixel) == wanted)
            pixel = dim;
    }
}

void verticalLine(QImage &area, int x, const QRect &place, QRgb colour) {
    if (x < 0 || x >= area.width())
        return;
    const int top = std::max(place.top(), 0);
    const int bottom = std::min(place.bottom(), area.height() - 1);
    uchar *bits = area.bits();
    const qsizetype stride = area.bytesPerLine();
    for (int y = top; y <= bottom; ++y)
        reinterpret_cast<QRgb *>(bits + y * stride)[x] = colour | 0xff000000u;
}

} // namespace

OverlayColours overlayColours(Scheme scheme) {
    if (scheme == Scheme::White)
        return {qRgb(165, 165, 165), qRgb(0, 90, 230), qRgb(200, 0, 150)};
    return {qRgb(125, 125, 125), qRgb(60, 190, 255), qRgb(255, 80, 255)};
}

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
    const QImage &legend = textImage(legend_, font_, dim, std::nullopt);
    blend(area, legend, QPoint(places.N.right() - 6 - legend.width(), places.N.top() + 6),
          places.N);
}

void Overlay::composeCursors(QImage &area, const ScreenPlaces &places, Scheme scheme) const {
    const OverlayColours colours = overlayColours(scheme);
    const std::pair<const std::optional<int32_t> *, Cursor> cursors[] = {{&a_, Cursor::A},
                                                                         {&b_, Cursor::B}};
    for (const auto &[column, which] : cursors) {
        if (!*column)
            continue;
        const QRgb colour = which == Cursor::A ? colours.cursorA : colours.cursorB;
        for (const QRect *place : {&places.N, &places.T, &places.E})
            verticalLine(area, place->left() + **column, *place, colour);
    }

    // The letters, at the top of the nerve screen beside their lines; the active cursor's
    // letter on a filled box.
    QFont bold = font_;
    bold.setBold(true);
    const QRgb background = schemeColours(scheme).N.background;
    for (const auto &[column, which] : cursors) {
        if (!*column)
            continue;
        const QRgb colour = which == Cursor::A ? colours.cursorA : colours.cursorB;
        const QString letter = which == Cursor::A ? QStringLiteral("A") : QStringLiteral("B");
        const QImage &box = which == active_ ? textImage(letter, bold, background, colour)
                                             : textImage(letter, bold, colour, std::nullopt);
        blend(area, box,
              QPoint(places.N.left() + **column + 2,
                     places.N.top() + places.N.height() / 4 - box.height() - 3),
              places.N);
    }
}

const QImage &Overlay::textImage(const QString &text, const QFont &font, QRgb ink,
                                 std::optional<QRgb> fill) const {
    for (const TextImage &cached : texts_)
        if (cached.text == text && cached.font == font && cached.ink == ink && cached.fill == fill)
            return cached.image;
    const QFontMetrics metrics(font);
    const bool box = text.size() == 1;
    const QSize size = box ? QSize(metrics.horizontalAdvance(text) + 6, metrics.height() + 2)
                           : QSize(metrics.horizontalAdvance(text) + 1, metrics.height());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    if (fill)
        painter.fillRect(image.rect(), QColor(*fill));
    else if (box) {
        painter.setPen(QColor(ink));
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(QColor(ink));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    if (texts_.size() >= 16)
        texts_.erase(texts_.begin());
    texts_.push_back({text, font, ink, fill, image});
    return texts_.back().image;
}

void Overlay::blend(QImage &area, const QImage &image, QPoint at, const QRect &clip) {
    const QRect target = QRect(at, image.size()).intersected(clip).intersected(area.rect());
    uchar *bits = area.bits();
    const qsizetype stride = area.bytesPerLine();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        const auto *source = reinterpret_cast<const QRgb *>(image.constScanLine(y - at.y()));
        for (int x = target.left(); x <= target.right(); ++x) {
            const QRgb s = source[x - at.x()];
            const int alpha = qAlpha(s);
            if (alpha == 0)
                continue;
            const QRgb d = line[x];
            const int keep = 255 - alpha;
            line[x] = qRgb(qRed(s) + qRed(d) * keep / 255, qGreen(s) + qGreen(d) * keep / 255,
                           qBlue(s) + qBlue(d) * keep / 255);
        }
    }
}

} // namespace display
