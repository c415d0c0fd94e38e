#pragma once

#include <QPointF>
#include <QSizeF>

namespace movie_host {

// Where the stage goes in the view: scaled uniformly to fit, centred, proportions kept.
struct StageFit {
    qreal scale = 1;
    QPointF origin; // top-left corner of the scaled stage in the view
};

// A stage without an area is shown at its own size in the top-left corner.
StageFit fitStage(const QSizeF &stage, const QSizeF &view);

} // namespace movie_host
