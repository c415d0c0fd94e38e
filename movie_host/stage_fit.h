#pragma once

#include <QPointF>
#include <QSizeF>

namespace movie_host {

// Where the stage goes in the view: scaled uniformly to fit, centred, proportions kept.
struct StageFit {
    qreal scale = 1;
    QPointF origin; // top-left corner of the scaled stage in the view
    QSizeF size;    // the stage's size: its own, or the view's when it fills the view
};

// A stage without an area is shown at its own size in the top-left corner.
StageFit fitStage(const QSizeF &stage, const QSizeF &view);

// The root property by which a movie asks to be laid out at its panel's own size, unscaled,
// in place of the uniform fit: `property bool remplirPanneau: true`.
inline constexpr char fillPanelProperty[] = "remplirPanneau";

// The fit of a movie: the uniform fit above, or, for a movie that fills its panel (and a
// view with an area), the view's size at scale 1 from the top-left corner.
StageFit placeStage(const QSizeF &stage, const QSizeF &view, bool fillsPanel);

} // namespace movie_host
