// The program on scaled displays, with its own movies: Xvfb screens whose size in the
// program's units is 1024 x 768, at 125 %, 150 % and 200 % (Qt's scale factor). The three
// screens lie where the layout puts them, enlarged, none cut off; at 200 % every pixel of a
// screen is a block of 2 x 2 display pixels of one colour (enlarged without blur).
#include "main_window/layout.h"
#include "xvfb_session.h"

#include <QDir>
#include <QImage>
#include <QThread>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Scale {
    const char *name;
    const char *factor;
    double ratio;
    const char *screen;
};

class EndToEndScaled : public ::testing::TestWithParam<Scale> {};

TEST_P(EndToEndScaled, TheScreensShowWholeAndSharp) {
    const Scale scale = GetParam();
    XvfbSession x(QString::fromLatin1(scale.screen));
    ASSERT_TRUE(x.started()) << "Xvfb did not start";
    x.programEnvironment << QStringLiteral("QT_SCALE_FACTOR=") + QString::fromLatin1(scale.factor);
    const double r = scale.ratio;
    const QString shot =
        QDir::temp().filePath(QStringLiteral("kestrane-e2e-scaled-%1.png").arg(scale.name));
    std::atomic<bool> finished = false;
    bool taken = false;
    std::unique_ptr<QThread> user(QThread::create([&] {
        // The nerve screen is black once the activation has cleared it.
        if (x.waitForPixel(QPoint(int(20 * r), int(60 * r)), qRgb(0, 0, 0), 30000)) {
            QThread::msleep(1500);
            x.xdotool({"key", "Return"}); // a recording draws the traces
            QThread::msleep(2500);
            taken = x.screenshot(shot);
        }
        finished = true;
    }));
    user->start();
    const XvfbSession::Run run = x.runProgram(QStringLiteral(KESTRANE_SOURCE_DIR "/movies"), 60000,
                                              {}, [&] { return finished.load(); });
    user->wait();
    ASSERT_TRUE(taken) << run.lines.join('\n').toStdString();
    const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const QSize logical(int(std::lround(screen.width() / r)),
                        int(std::lround(screen.height() / r)));
    ASSERT_EQ(logical, QSize(1024, 768));

    // The menu bar's height: the nerve screen's first black row, less its 1-unit margin.
    int firstBlack = 0;
    while (firstBlack < screen.height() && (screen.pixel(int(20 * r), firstBlack) & 0xffffff) != 0)
        ++firstBlack;
    const int menuBar = int(std::lround(firstBlack / r)) - 1;
    const ukestrane::MainLayout layout =
        ukestrane::computeLayout(logical.width(), logical.height() - menuBar, logical.width());
    const auto device = [&](QRect rect) {
        rect.translate(0, menuBar);
        return QRect(QPoint(int(std::ceil(rect.left() * r)), int(std::ceil(rect.top() * r))),
                     QPoint(int(std::floor((rect.right() + 1) * r)) - 1,
                            int(std::floor((rect.bottom() + 1) * r)) - 1));
    };
    // Each screen is black (or a trace, a dot, a label) up to its last column and row, and the
    // window's background shows just beyond its right edge.
    for (const QRect &logicalScreen :
         {layout.ImageOscilloN, layout.ImageOscilloT, layout.ImageOscilloE}) {
        const QRect rect = device(logicalScreen);
        const QRgb background =
            screen.pixel(rect.right() + int(std::ceil(r)) + 1, rect.center().y());
        int black = 0, blackOnLastColumn = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            blackOnLastColumn += (screen.pixel(rect.right(), y) & 0xffffff) == 0;
            for (int xx = rect.left(); xx <= rect.right(); ++xx)
                black += (screen.pixel(xx, y) & 0xffffff) == 0;
        }
        EXPECT_GT(black, rect.width() * rect.height() * 8 / 10) << "screen " << logicalScreen.y();
        EXPECT_GT(blackOnLastColumn, rect.height() * 8 / 10) << "screen " << logicalScreen.y();
        EXPECT_NE(background & 0xffffff, 0u) << "screen " << logicalScreen.y();
    }

    if (r == 2) {
        int blurred = 0;
        const QRect rect = device(layout.ImageOscilloT);
        for (int y = rect.top() & ~1; y + 1 <= rect.bottom(); y += 2)
            for (int xx = rect.left() & ~1; xx + 1 <= rect.right(); xx += 2) {
                const QRgb p = screen.pixel(xx, y);
                blurred += screen.pixel(xx + 1, y) != p || screen.pixel(xx, y + 1) != p ||
                           screen.pixel(xx + 1, y + 1) != p;
            }
        EXPECT_EQ(blurred, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, EndToEndScaled,
                         ::testing::Values(Scale{"125", "1.25", 1.25, "1280x960x24"},
                                           Scale{"150", "1.5", 1.5, "1536x1152x24"},
                                           Scale{"200", "2", 2.0, "2048x1536x24"}),
                         [](const auto &shown) { return std::string("At") + shown.param.name; });

} // namespace
