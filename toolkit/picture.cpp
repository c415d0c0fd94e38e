/*
 * Draws on an off-screen QImage: Picture owns the image and hands out a Canvas that holds a
 * reference to it, so the canvas always draws into the picture's current image, even after setSize
 * replaces it. Fills, pixels and lines write 32-bit values straight into scanlines, and text goes
 * through a QPainter opened for each call. Every colour is made opaque before it is stored in a
 * pixel.
 */
#include "toolkit/picture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace toolkit {

namespace {

constexpr QRgb opaque(QRgb colour) {
    // Sets the alpha byte to 0xff, because a Format_RGB32 image expects full alpha in every pixel
    // whatever colour was given.
    return colour | 0xff000000u;
}

QFont defaultCanvasFont() {
    // Without a QGuiApplication the application font cannot be read, so a default-constructed
    // QFont is used.
    QFont font = qGuiApp ? QGuiApplication::font() : QFont();
    font.setPointSize(8);
    return font;
}

} // namespace

Canvas::Canvas(QImage &image) : image_(image), font_(defaultCanvasFont()) {}

int Canvas::fontSizePoints() const {
    const int points = font_.pointSize();
    // pointSize() is -1 for a font sized in pixels, and QFontInfo then gives the point size the
    // font resolves to.
    return points > 0 ? points : QFontInfo(font_).pointSize();
}

int Canvas::fontHeightPixels() const {
    return QFontInfo(font_).pixelSize();
}

void Canvas::fillRect(int left, int top, int right, int bottom) {
    // Clips to the image with right and bottom exclusive, so fillRect(-5, 2, 10, 2) is empty after
    // clipping and draws nothing.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image_.width());
    bottom = std::min(bottom, image_.height());
    if (left >= right || top >= bottom) {
        return;
    }
    uchar *bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = top; y < bottom; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride);
        std::fill(line + left, line + right, opaque(brush_));
    }
}

void Canvas::setPixel(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return;
    }
    reinterpret_cast<QRgb *>(image_.scanLine(y))[x] = opaque(colour);
}

// Steps along the major axis (the longer of the two extents), k = 0 … extent − 1, so the
// end point is never drawn. At step k the minor axis has moved k × minor / major rounded
// to the nearest integer, halves upward. Only the steps whose major coordinate lies inside
// the picture are visited, so a line running far outside costs no more than one across it.
void Canvas::lineTo(int x, int y) {
    const QPoint from = penPos_;
    // The pen moves before any early return, so it ends on (x, y) even when nothing is drawn.
    penPos_ = QPoint(x, y);
    const int width = image_.width();
    const int height = image_.height();
    if (width <= 0 || height <= 0) {
        return;
    }

    const int64_t dx = int64_t{x} - from.x();
    const int64_t dy = int64_t{y} - from.y();
    // On a tie x stays the major axis, so minorExtent is never larger than majorExtent.
    const bool steep = std::llabs(dy) > std::llabs(dx);
    const int64_t major0 = steep ? from.y() : from.x();
    const int64_t minor0 = steep ? from.x() : from.y();
    const int64_t majorDelta = steep ? dy : dx;
    const int64_t minorDelta = steep ? dx : dy;
    const uint64_t majorExtent = static_cast<uint64_t>(std::llabs(majorDelta));
    const uint64_t minorExtent = static_cast<uint64_t>(std::llabs(minorDelta));
    const int64_t majorStep = majorDelta < 0 ? -1 : 1;
    const int64_t minorStep = minorDelta < 0 ? -1 : 1;
    const int64_t majorSize = steep ? height : width;
    const int64_t minorSize = steep ? width : height;
    if (majorExtent == 0) {
        return;
    }

    int64_t first = 0;
    int64_t last = static_cast<int64_t>(majorExtent) - 1;
    // Keeps only the steps whose major coordinate lies in 0 … majorSize − 1. From x = −10 to x = 5
    // in a picture 100 wide, first = 10 and last = 14 (x = 0 … 4). From x = 5 to x = −10, first =
    // 0 and last = 5 (x = 5 down to 0).
    if (majorStep > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorSize - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0);
    }
    if (first > last) {
        return;
    }

    // Both factors are below 2^32, so the product fits.
    const uint64_t product = static_cast<uint64_t>(first) * minorExtent;
    // The running division starts directly at step first, so the clipped steps before it are never
    // walked.
    uint64_t quotient = product / majorExtent;
    uint64_t remainder = product % majorExtent;

    uchar *bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const QRgb colour = opaque(pen_);
    for (int64_t k = first; k <= last; ++k) {
        // From (0,0) to (4,1) the remainders 0, 1, 2, 3 against 4 give offsets 0, 0, 1, 1, so the
        // pixels are (0,0), (1,0), (2,1), (3,1).
        const int64_t offset =
            static_cast<int64_t>(quotient) + (2 * remainder >= majorExtent ? 1 : 0);
        const int64_t minor = minor0 + minorStep * offset;
        if (minor >= 0 && minor < minorSize) {
            const int64_t major = major0 + majorStep * k;
            const int64_t px = steep ? minor : major;
            const int64_t py = steep ? major : minor;
            reinterpret_cast<QRgb *>(bits + py * stride)[px] = colour;
        }
        remainder += minorExtent;
        // A single subtraction is enough because minorExtent ≤ majorExtent keeps the sum below
        // twice majorExtent.
        if (remainder >= majorExtent) {
            remainder -= majorExtent;
            ++quotient;
        }
    }
}

void Canvas::textOut(int x, int y, const QString &text) {
    if (image_.isNull() || text.isEmpty()) {
        return;
    }
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(QColor(fontColour_));
    painter.setBackground(QColor(brush_));
    painter.setBackgroundMode(Qt::OpaqueMode);
    // drawText takes the baseline, so adding the ascent puts the top of the cell at y.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

Picture::Picture() : canvas_(image_) {}

void Picture::setSize(int w, int h) {
    if (w <= 0 || h <= 0) {
        image_ = QImage();
        return;
    }
    image_ = QImage(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, hence the fill with the current brush colour.
    canvas_.fillRect(0, 0, w, h);
}

} // namespace toolkit
