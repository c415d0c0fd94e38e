// A movie on a scaled display (the program runs with QT_SCALE_FACTOR set) is drawn at the
// display's resolution, not drawn at its own size and enlarged: a detail half a unit high
// shows as exactly that in the display's pixels.
#include "movie_host/qml_movie_control.h"

#include <QFile>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SCALED, MoviesAreDrawnAtTheDisplaysResolution) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lignes.qml"));
    QFile movie(path);
    ASSERT_TRUE(movie.open(QIODevice::WriteOnly));
    // A white stage of 100 x 100 with a black band 2 units high at y = 10 and one half a
    // unit high at y = 30.
    movie.write("import QtQuick\n"
                "import QtQuick.Shapes\n"
                "Rectangle {\n"
                "    width: 100; height: 100; color: \"white\"\n"
                "    Rectangle { y: 10; width: 100; height: 2; color: \"black\"; "
                "antialiasing: false }\n"
                "    Shape {\n"
                "        ShapePath {\n"
                "            strokeWidth: -1; fillColor: \"black\"\n"
                "            startX: 0; startY: 30\n"
                "            PathLine { x: 100; y: 30 }\n"
                "            PathLine { x: 100; y: 30.5 }\n"
                "            PathLine { x: 0; y: 30.5 }\n"
                "        }\n"
                "    }\n"
                "}\n");
    movie.close();

    movie_host::QmlMovieControl control;
    control.resize(100, 100);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    control.setMovie(path);
    control.Play();
    auto *view = control.findChild<QQuickWidget *>();
    ASSERT_NE(view, nullptr);
    const qreal ratio = view->devicePixelRatioF();
    ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR set";

    QImage frame;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            frame = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
            return !frame.isNull() && frame.pixel(50, int(10 * ratio)) == qRgb(0, 0, 0);
        },
        5000));
    // The frame has the display's pixels.
    EXPECT_EQ(frame.size(), (QSizeF(view->size()) * ratio).toSize());

    // The band of two units: 2 x ratio rows of black between white.
    const int bandTop = int(std::round(10 * ratio));
    const int bandRows = int(std::round(2 * ratio));
    EXPECT_EQ(frame.pixel(50, bandTop - 1), qRgb(255, 255, 255));
    for (int y = bandTop; y < bandTop + bandRows; ++y)
        EXPECT_EQ(frame.pixel(50, y), qRgb(0, 0, 0)) << "row " << y;
    EXPECT_EQ(frame.pixel(50, bandTop + bandRows), qRgb(255, 255, 255));

    // At 200 %, the half-unit band is one row of the display: an enlarged picture of the
    // movie would show a whole unit of two rows, or nothing.
    if (ratio == 2) {
        int halfRows = 0;
        for (int y = 55; y < 65; ++y)
            halfRows += frame.pixel(50, y) == qRgb(0, 0, 0);
        EXPECT_EQ(halfRows, 1);
    }
}

} // namespace
