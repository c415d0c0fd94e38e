// The client area on a scaled display (the program runs with QT_SCALE_FACTOR set): the
// copied pictures keep their size in the window's units and are enlarged pixel by pixel,
// nearest neighbour, without blur: every pixel shown is a pixel of the pictures.
#include "toolkit/client_area.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A picture of sharp one-pixel details: a dotted graticule and a one-pixel trace, like a
// screen's.
QImage screenLike(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int y = 2; y < size.height(); y += 5)
        for (int x = 3; x < size.width(); x += 4)
            picture.setPixel(x, y, qRgb(128, 128, 128));
    for (int x = 0; x < size.width(); ++x)
        picture.setPixel(x, (x / 3) % size.height(), qRgb(255, 255, 0));
    return picture;
}

TEST(SCALED, ScreensAreEnlargedWithoutBlur) {
    toolkit::ClientArea area;
    area.resize(120, 90);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const qreal ratio = area.devicePixelRatioF();
    ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR set";

    const QImage upper = screenLike(QSize(100, 40));
    const QImage lower = screenLike(QSize(100, 30)).mirrored(true, false);
    const std::array<toolkit::PictureCopy, 2> copies{
        {{&upper, QPoint(1, 1)}, {&lower, QPoint(1, 43)}}};
    area.copyPictures(copies);
    // The kept copy is in the window's units: the pictures' own pixels.
    EXPECT_EQ(area.kept().size(), QSize(120, 90));
    EXPECT_EQ(area.kept().pixel(1 + 3, 1 + 2), qRgb(128, 128, 128));

    const QImage shown = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.width(), std::ceil(120 * ratio - 0.01));

    // No colour that the pictures do not hold: no blending of neighbours.
    QSet<QRgb> allowed;
    for (const QImage *picture : {&upper, &lower, &area.kept()})
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x)
                allowed.insert(picture->pixel(x, y) & 0xffffff);
    int foreign = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            foreign += !allowed.contains(shown.pixel(x, y) & 0xffffff);
    EXPECT_EQ(foreign, 0);

    // Every pixel of a picture shows at the centre of its enlarged area: none is dropped.
    int dropped = 0;
    for (int y = 0; y < upper.height(); ++y)
        for (int x = 0; x < upper.width(); ++x) {
            const QPoint centre(int((1 + x + 0.5) * ratio), int((1 + y + 0.5) * ratio));
            dropped += (shown.pixel(centre) & 0xffffff) != (upper.pixel(x, y) & 0xffffff);
        }
    EXPECT_EQ(dropped, 0);

    // At 200 %, each pixel of a picture is exactly a block of 2 x 2 display pixels.
    if (ratio == 2) {
        int wrong = 0;
        for (int y = 0; y < upper.height(); ++y)
            for (int x = 0; x < upper.width(); ++x)
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    wrong += (shown.pixel(2 * (1 + x) + d.x(), 2 * (1 + y) + d.y()) & 0xffffff) !=
                             (upper.pixel(x, y) & 0xffffff);
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
