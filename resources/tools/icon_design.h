#pragma once
// The icon's design on its 32 x 32 grid, shared by the 32 x 32 picture of the program
// (make_pictures.cpp, drawn pixel by pixel) and the desktop's icons (make_icons.cpp, drawn
// as shapes at every size and as SVG): a black star-shaped nerve cell with a grey nucleus,
// whose fibre runs down and ends on a red, horizontally striped muscle drawn as a flat
// ellipse, on a transparent background.
#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QtMath>
#include <array>

namespace icon_design {

inline const QColor black(0, 0, 0);
inline const QColor grey(150, 150, 150);
inline const QColor red(214, 32, 32);
inline const QColor darkRed(128, 0, 0);

// The muscle's ellipse, and the rows of its stripes (one pixel high each).
inline constexpr QRect muscle(2, 21, 28, 10);
inline constexpr std::array<int, 4> stripeRows{23, 25, 27, 29};
// The fibre, and its ending on the muscle.
inline constexpr QRect fibre(15, 14, 2, 8);
inline constexpr QRect ending(13, 21, 6, 2);
// The cell body: a star of six tips; the nucleus at its centre.
inline constexpr QPointF cellCentre(16, 10);
inline constexpr int cellTips = 6;
inline constexpr double cellInner = 3.8;
inline constexpr double cellOuter = 8.6;
inline constexpr double nucleusRadius = 2;

// A star with `points` tips between radii `inner` and `outer`, the first tip pointing up.
inline QPolygonF star(QPointF centre, int points, double inner, double outer) {
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double radius = i % 2 == 0 ? outer : inner;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

inline QPolygonF cell() {
    return star(cellCentre, cellTips, cellInner, cellOuter);
}

} // namespace icon_design
