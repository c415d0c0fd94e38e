#pragma once
// Helpers of the display tests: screens of the 1024 × 768 layout, cleared as the window
// clears them, and pixel comparisons.

#include "display/clear.h"
#include "display/sweep.h"

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace display_test {

inline const QSize SizeE(680, 124);
inline const QSize SizeT(680, 124);
inline const QSize SizeN(680, 122);
inline constexpr int WindowFontPoints = 8;
inline constexpr int WindowFontHeight = 11;

using Pixels = std::set<std::pair<int, int>>;

inline void clear(display::Screens &screens, display::SweepState &sweep,
                  display::Scheme scheme = display::Scheme::Black,
                  model::Electrode electrode = model::Electrode::II) {
    display::clearScreens(screens, sweep, SizeE, SizeT, SizeN, scheme, electrode, WindowFontPoints,
                          WindowFontHeight);
}

// Pixels where two pictures of the same size differ.
inline Pixels differences(const QImage &a, const QImage &b) {
    Pixels diff;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                diff.insert({x, y});
            }
        }
    }
    return diff;
}

// Pixels of a picture in exactly `colour`.
inline Pixels pixelsOf(const QImage &image, QRgb colour) {
    Pixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

// The character cell of a text drawn with the canvas's font at `at`.
inline QRect textCell(toolkit::Picture &picture, QPoint at, const QString &text) {
    const QFontMetrics metrics(picture.canvas().font(), &picture.image());
    return QRect(at.x(), at.y(), metrics.horizontalAdvance(text),
                 metrics.ascent() + metrics.descent());
}

// A vertical run of pixels x, from y = top to bottom − 1.
inline void addColumn(Pixels &pixels, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        pixels.insert({x, y});
    }
}

inline void addRow(Pixels &pixels, int y, int left, int right) {
    for (int x = left; x < right; ++x) {
        pixels.insert({x, y});
    }
}

// Keeps only the pixels inside the picture.
inline Pixels inside(const Pixels &pixels, QSize size) {
    Pixels kept;
    for (const auto &p : pixels) {
        if (p.first >= 0 && p.second >= 0 && p.first < size.width() && p.second < size.height()) {
            kept.insert(p);
        }
    }
    return kept;
}

} // namespace display_test
