// The client area shows the last copy of each picture, also after a repaint that the
// system asks for, and the button face where nothing was copied.
#include "toolkit/client_area.h"

#include <QApplication>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

TEST(ClientArea, ShowsTheLastCopyUntilTheNext) {
    toolkit::ClientArea area;
    area.resize(100, 80);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    const std::array<toolkit::PictureCopy, 1> copy{{{&red, QPoint(5, 7)}}};
    area.copyPictures(copy);

    red.fill(Qt::blue); // drawn on the picture but not copied
    area.update();      // a repaint the system asks for
    QApplication::processEvents();

    const QImage shown = area.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 7), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(24, 16), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(25, 16), area.palette().color(QPalette::Button));
    EXPECT_EQ(shown.pixelColor(4, 7), area.palette().color(QPalette::Button));

    area.copyPictures(copy);
    EXPECT_EQ(area.grab().toImage().pixelColor(5, 7), QColor(Qt::blue));
}

} // namespace
