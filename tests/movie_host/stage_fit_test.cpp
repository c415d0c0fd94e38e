#include "movie_host/stage_fit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    QSizeF stage;
    QSizeF view;
    qreal scale;
    QPointF origin;
};

TEST(StageFit, ScalesUniformlyToFitAndCentres) {
    const FitCase cases[] = {
        {{200, 100}, {400, 400}, 2, {0, 100}},     // wide stage: bands above and below
        {{100, 200}, {400, 400}, 2, {100, 0}},     // tall stage: bands left and right
        {{400, 300}, {200, 300}, 0.5, {0, 75}},    // shrunk
        {{200, 100}, {200, 100}, 1, {0, 0}},       // exact
        {{550, 400}, {1100, 600}, 1.5, {137.5, 0}} // fractional band
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage.width() << "x" << c.stage.height() << " in "
                                        << c.view.width() << "x" << c.view.height());
        const movie_host::StageFit fit = movie_host::fitStage(c.stage, c.view);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_DOUBLE_EQ(fit.origin.x(), c.origin.x());
        EXPECT_DOUBLE_EQ(fit.origin.y(), c.origin.y());
    }
}

TEST(StageFit, StageOrViewWithoutAreaStaysAtItsOwnSizeInTheCorner) {
    for (const auto &[stage, view] : {std::pair<QSizeF, QSizeF>{{0, 100}, {400, 400}},
                                      {{200, 0}, {400, 400}},
                                      {{200, 100}, {0, 0}}}) {
        const movie_host::StageFit fit = movie_host::fitStage(stage, view);
        EXPECT_EQ(fit.scale, 1);
        EXPECT_EQ(fit.origin, QPointF(0, 0));
    }
}

} // namespace

namespace {

// A movie that fills its panel takes the view's size, unscaled, from the corner; any other
// movie, and a view without an area, keep the uniform fit.
TEST(StageFit, AMovieThatFillsItsPanelTakesTheViewsSize) {
    const movie_host::StageFit fill = movie_host::placeStage({1280, 700}, {1024, 745}, true);
    EXPECT_EQ(fill.scale, 1);
    EXPECT_EQ(fill.origin, QPointF(0, 0));
    EXPECT_EQ(fill.size, QSizeF(1024, 745));

    const movie_host::StageFit fit = movie_host::placeStage({1280, 700}, {1024, 745}, false);
    EXPECT_DOUBLE_EQ(fit.scale, 0.8);
    EXPECT_DOUBLE_EQ(fit.origin.y(), (745 - 560) / 2.0);
    EXPECT_EQ(fit.size, QSizeF(1280, 700));

    const movie_host::StageFit none = movie_host::placeStage({1280, 700}, {0, 0}, true);
    EXPECT_EQ(none.scale, 1);
    EXPECT_EQ(none.size, QSizeF(1280, 700));
}

} // namespace
