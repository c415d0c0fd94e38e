#include "movie_host/stage_fit.h"

#include <algorithm>

namespace movie_host {

StageFit fitStage(const QSizeF &stage, const QSizeF &view) {
    if (stage.width() <= 0 || stage.height() <= 0 || view.width() <= 0 || view.height() <= 0)
        return {1, QPointF(), stage};
    const qreal scale = std::min(view.width() / stage.width(), view.height() / stage.height());
    return {scale,
            QPointF((view.width() - stage.width() * scale) / 2,
                    (view.height() - stage.height() * scale) / 2),
            stage};
}

StageFit placeStage(const QSizeF &stage, const QSizeF &view, bool fillsPanel) {
    if (fillsPanel && view.width() > 0 && view.height() > 0)
        return {1, QPointF(), view};
    return fitStage(stage, view);
}

} // namespace movie_host
