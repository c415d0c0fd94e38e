// Exact-pixel tests of the off-screen picture's drawing surface.
#include "toolkit/picture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPoint>
#include <climits>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace {

// Both colours carry alpha 0xff, so they compare equal to the values QImage::pixel returns for an
// RGB32 picture.
constexpr QRgb Background = 0xff000000u;
constexpr QRgb Pen = 0xffff0000u;

using Pixels = std::set<std::pair<int, int>>;

// Pixels of the picture that differ from `background`.
Pixels drawnPixels(const QImage &image, QRgb background = Background) {
    // A set of (x, y) pairs makes the comparison exact and independent of drawing order.
    Pixels drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                drawn.insert({x, y});
            }
        }
    }
    return drawn;
}

// The brush is set before setSize because setSize fills the new picture with the brush colour; the
// other order would leave the first fill in the previous brush.
void prepare(toolkit::Picture &picture, int w, int h) {
    picture.canvas().setBrushColor(QColor(Background));
    picture.canvas().setPenColor(QColor(Pen));
    picture.setSize(w, h);
}

// expected lists every pixel lineTo paints: the start point included, the end point left out.
struct LineCase {
    const char *name;
    QPoint from;
    QPoint to;
    Pixels expected;
};

// Lets GoogleTest print a failing case by its name rather than by its raw bytes.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << c.name;
}

class LineToTest : public ::testing::TestWithParam<LineCase> {};

// Three checks per case: exactly the expected pixels change, the pen ends on the end point, and
// every changed pixel has the pen colour.
TEST_P(LineToTest, DrawsStartLeavesOutEndAndStandsOnEnd) {
    const LineCase &c = GetParam();
    toolkit::Picture picture;
    prepare(picture, 40, 40);
    picture.canvas().moveTo(c.from.x(), c.from.y());
    picture.canvas().lineTo(c.to.x(), c.to.y());
    EXPECT_EQ(drawnPixels(picture.image()), c.expected);
    EXPECT_EQ(picture.canvas().penPosition(), c.to);
    for (const auto &[x, y] : c.expected) {
        EXPECT_EQ(picture.image().pixel(x, y), Pen);
    }
}

// Worked example for SteepUp, (10,20) to (12,12): the column moves by k × 2 / 8 rounded, halves
// up, so k = 2 gives 0.5 → 11 at row 18 and k = 6 gives 1.5 → 12 at row 14. The lambda names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Directions, LineToTest,
    ::testing::Values(
        LineCase{"Up",
                 {5, 30},
                 {5, 20},
                 {{5, 30},
                  {5, 29},
                  {5, 28},
                  {5, 27},
                  {5, 26},
                  {5, 25},
                  {5, 24},
                  {5, 23},
                  {5, 22},
                  {5, 21}}},
        LineCase{"Down",
                 {5, 20},
                 {5, 30},
                 {{5, 20},
                  {5, 21},
                  {5, 22},
                  {5, 23},
                  {5, 24},
                  {5, 25},
                  {5, 26},
                  {5, 27},
                  {5, 28},
                  {5, 29}}},
        LineCase{"Right", {2, 3}, {7, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        LineCase{"Left", {7, 3}, {2, 3}, {{7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        LineCase{"DownRight", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"UpLeft", {5, 5}, {1, 1}, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
        LineCase{"UpRight", {1, 5}, {5, 1}, {{1, 5}, {2, 4}, {3, 3}, {4, 2}}},
        LineCase{"DownLeft", {5, 1}, {1, 5}, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        // Shallow: the row moves by k × 2 / 6 rounded, halves up.
        LineCase{"ShallowRight", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        LineCase{"ShallowLeftUp", {6, 2}, {0, 0}, {{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}}},
        LineCase{"SteepDown", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        LineCase{"SteepUp",
                 {10, 20},
                 {12, 12},
                 {{10, 20}, {10, 19}, {11, 18}, {11, 17}, {11, 16}, {11, 15}, {12, 14}, {12, 13}}},
        LineCase{"SamePoint", {4, 4}, {4, 4}, {}}, LineCase{"OneStep", {4, 4}, {5, 4}, {{4, 4}}}),
    [](const ::testing::TestParamInfo<LineCase> &param) { return std::string(param.param.name); });

// The first segment leaves out (3,0) and the second starts there, so the corner is drawn once; the
// final (3,3) is left out, giving six pixels.
TEST(LineTo, PolylineJoinsWithoutGapOrDoubleEnd) {
    toolkit::Picture picture;
    prepare(picture, 10, 10);
    toolkit::Canvas &canvas = picture.canvas();
    canvas.moveTo(0, 0);
    canvas.lineTo(3, 0);
    canvas.lineTo(3, 3);
    EXPECT_EQ(drawnPixels(picture.image()),
              (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));
}

// A line partly or wholly outside the picture draws exactly the part of the same line that
// a larger picture shows inside that rectangle.
TEST(LineTo, ClippingKeepsTheSamePixels) {
    // Lines that cross the 10 × 10 picture's edges in various directions; (11,2) to (14,9) misses
    // it entirely.
    const std::vector<std::pair<QPoint, QPoint>> lines = {
        {{-5, -5}, {15, 15}}, {{-7, 3}, {16, 8}}, {{12, -4}, {-3, 13}}, {{3, -9}, {6, 18}},
        {{-9, 11}, {18, -2}}, {{4, 12}, {4, -6}}, {{-6, 5}, {17, 5}},   {{11, 2}, {14, 9}},
        {{-12, -1}, {1, 17}}, {{9, 9}, {-15, 0}},
    };
    // Shifted by 20, every end point lands between 5 and 38, so each line lies wholly inside the
    // 50 × 50 picture and is drawn there unclipped.
    constexpr int Offset = 20;
    for (const auto &[from, to] : lines) {
        toolkit::Picture small;
        prepare(small, 10, 10);
        small.canvas().moveTo(from.x(), from.y());
        small.canvas().lineTo(to.x(), to.y());

        toolkit::Picture large;
        prepare(large, 50, 50);
        large.canvas().moveTo(from.x() + Offset, from.y() + Offset);
        large.canvas().lineTo(to.x() + Offset, to.y() + Offset);

        // QImage equality compares size, format and every pixel; the copy is the 10 × 10 window
        // matching the small picture.
        EXPECT_EQ(small.image(), large.image().copy(Offset, Offset, 10, 10))
            << "line (" << from.x() << "," << from.y() << ") to (" << to.x() << "," << to.y()
            << ")";
    }
}

// The ends are far enough apart that their difference does not fit in an int, and stepping through
// every row would take billions of steps; the test requires the line to be cut to the picture
// first.
TEST(LineTo, FarCoordinatesAreClippedWithoutWalkingTheWholeLine) {
    toolkit::Picture picture;
    prepare(picture, 10, 10);
    toolkit::Canvas &canvas = picture.canvas();
    canvas.moveTo(5, INT_MIN);
    // The vertical line covers column 5 and the diagonal covers (i, i), for rows 0 to 9.
    canvas.lineTo(5, INT_MAX);
    canvas.moveTo(INT_MIN, INT_MIN);
    canvas.lineTo(INT_MAX, INT_MAX);
    Pixels expected;
    for (int i = 0; i < 10; ++i) {
        expected.insert({5, i});
        expected.insert({i, i});
    }
    EXPECT_EQ(drawnPixels(picture.image()), expected);
    // The pen still ends on the far end point, although almost the whole line lay outside.
    EXPECT_EQ(canvas.penPosition(), QPoint(INT_MAX, INT_MAX));

    // Neither segment enters the picture: the second reaches rows 3 to 9 only while x is still
    // near INT_MIN, so the image stays as it was.
    canvas.moveTo(-100, -100);
    canvas.lineTo(INT_MIN, 3);
    canvas.lineTo(30, INT_MAX);
    EXPECT_EQ(drawnPixels(picture.image()), expected);
}

// setPixel stores the colour with alpha forced to 0xff and ignores any point outside the picture.
TEST(SetPixel, InsideSetsOpaqueColourOutsideIsIgnored) {
    toolkit::Picture picture;
    prepare(picture, 4, 3);
    toolkit::Canvas &canvas = picture.canvas();
    canvas.setPixel(3, 2, qRgb(1, 2, 3));
    canvas.setPixel(0, 0, 0x00102030u); // no alpha given: stored opaque
    // Each point lies one past an edge: the left, the right (x equal to the width), the bottom (y
    // equal to the height) and the top.
    for (const QPoint p : {QPoint(-1, 0), QPoint(4, 0), QPoint(0, 3), QPoint(0, -1)}) {
        canvas.setPixel(p.x(), p.y(), Pen);
    }
    EXPECT_EQ(drawnPixels(picture.image()), (Pixels{{3, 2}, {0, 0}}));
    EXPECT_EQ(picture.image().pixel(3, 2), qRgb(1, 2, 3));
    EXPECT_EQ(picture.image().pixel(0, 0), 0xff102030u);
}

// The rectangle is half-open: right and bottom are the first column and row not filled.
struct FillCase {
    const char *name;
    int left, top, right, bottom;
    Pixels expected;
};

void PrintTo(const FillCase &c, std::ostream *os) {
    *os << c.name;
}

// Every pixel with left ≤ x < right and top ≤ y < bottom; empty when right ≤ left or bottom ≤ top.
Pixels box(int left, int top, int right, int bottom) {
    Pixels pixels;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            pixels.insert({x, y});
        }
    }
    return pixels;
}

class FillRectTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRectTest, FillsWithBrushRightAndBottomExcluded) {
    const FillCase &c = GetParam();
    toolkit::Picture picture;
    prepare(picture, 10, 8);
    // A brush different from the background, set after prepare, makes every filled pixel show up
    // in drawnPixels.
    picture.canvas().setBrushColor(QColor(0, 0, 255));
    picture.canvas().fillRect(c.left, c.top, c.right, c.bottom);
    const Pixels drawn = drawnPixels(picture.image());
    EXPECT_EQ(drawn, c.expected);
    for (const auto &[x, y] : drawn) {
        EXPECT_EQ(picture.image().pixel(x, y), qRgb(0, 0, 255));
    }
}

// Inverted fills nothing rather than swapping its corners, and Outside starts at x = 10, the
// width, so it is wholly off the picture.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, FillRectTest,
    ::testing::Values(FillCase{"Inside", 2, 3, 5, 7, box(2, 3, 5, 7)},
                      FillCase{"Whole", 0, 0, 10, 8, box(0, 0, 10, 8)},
                      FillCase{"ClippedTopLeft", -5, -5, 3, 2, box(0, 0, 3, 2)},
                      FillCase{"ClippedBottomRight", 8, 6, 100, 100, box(8, 6, 10, 8)},
                      FillCase{"EmptyWidth", 5, 1, 5, 7, {}}, FillCase{"Inverted", 6, 5, 2, 1, {}},
                      FillCase{"Outside", 10, 0, 20, 8, {}}),
    [](const ::testing::TestParamInfo<FillCase> &param) { return std::string(param.param.name); });

TEST(Picture, SetSizeMakesAnRgb32PictureFilledWithTheBrush) {
    toolkit::Picture picture;
    EXPECT_TRUE(picture.isEmpty());
    picture.canvas().setBrushColor(QColor(10, 20, 30));
    picture.setSize(7, 5);
    EXPECT_FALSE(picture.isEmpty());
    EXPECT_EQ(picture.width(), 7);
    EXPECT_EQ(picture.height(), 5);
    EXPECT_EQ(picture.image().format(), QImage::Format_RGB32);
    EXPECT_TRUE(drawnPixels(picture.image(), qRgb(10, 20, 30)).empty());
}

// An empty picture ignores every drawing call, but moveTo and lineTo still move the pen.
TEST(Picture, DrawingOnAnEmptyPictureDoesNothing) {
    toolkit::Picture picture;
    toolkit::Canvas &canvas = picture.canvas();
    canvas.fillRect(0, 0, 10, 10);
    canvas.setPixel(0, 0, Pen);
    canvas.moveTo(0, 0);
    canvas.lineTo(5, 5);
    canvas.textOut(0, 0, QStringLiteral("0"));
    EXPECT_TRUE(picture.isEmpty());
    EXPECT_EQ(canvas.penPosition(), QPoint(5, 5));
}

// The QImage taken before drawing keeps its pixels; the line from (0,2) fills x 0 to 4 and
// setPixel adds one, six in all.
TEST(Picture, ACopyOfTheImageIsNotChangedByLaterDrawing) {
    toolkit::Picture picture;
    prepare(picture, 5, 5);
    const QImage before = picture.image();
    picture.canvas().moveTo(0, 2);
    picture.canvas().lineTo(5, 2);
    picture.canvas().setPixel(1, 1, Pen);
    EXPECT_TRUE(drawnPixels(before).empty());
    EXPECT_EQ(drawnPixels(picture.image()).size(), 6u);
}

TEST(CanvasFont, DefaultIsTheApplicationFamilyAtEightPoints) {
    toolkit::Picture picture;
    const toolkit::Canvas &canvas = picture.canvas();
    EXPECT_EQ(canvas.font().family(), QApplication::font().family());
    EXPECT_EQ(canvas.fontSizePoints(), 8);
    // The test expects 11 pixels of height for the 8-point default font.
    EXPECT_EQ(canvas.fontHeightPixels(), 11);
}

// The text's cell, from its top-left corner to the advance of the text and the font's
// ascent plus descent, is painted entirely: brush behind the glyphs, glyphs in the font
// colour. Nothing above or below the cell changes.
TEST(TextOut, FillsTheCharacterCellFromItsTopLeftCorner) {
    // Green is the brush when setSize fills the picture, so any pixel no longer green was painted
    // by textOut.
    constexpr QRgb Underneath = 0xff00ff00u; // green: neither brush nor font colour
    toolkit::Picture picture;
    toolkit::Canvas &canvas = picture.canvas();
    canvas.setBrushColor(QColor(Underneath));
    picture.setSize(200, 40);
    canvas.setBrushColor(Qt::black);
    canvas.setFontColor(QColor(255, 255, 0));

    const QString text = QStringLiteral("Tension (une graduation = 10 N)");
    // The metrics are measured against the picture itself so that they use the same resolution as
    // the canvas.
    const QFontMetrics metrics(canvas.font(), &picture.image());
    const QPoint at(7, 9);
    canvas.textOut(at.x(), at.y(), text);

    const int right = at.x() + metrics.horizontalAdvance(text);
    const int bottom = at.y() + metrics.ascent() + metrics.descent();
    const Pixels cell = box(at.x(), at.y(), right, bottom);
    // A glyph may overhang its cell sideways by its bearing (the "T" here), and only there.
    const int overhang = 2;
    const Pixels drawn = drawnPixels(picture.image(), Underneath);
    for (const auto &pixel : cell) {
        EXPECT_TRUE(drawn.contains(pixel)) << pixel.first << "," << pixel.second;
    }
    for (const auto &[x, y] : drawn) {
        // Changed pixels stay within the cell's rows and within two columns of its sides.
        EXPECT_TRUE(x >= at.x() - overhang && x < right + overhang && y >= at.y() && y < bottom)
            << x << "," << y;
    }
    int glyphPixels = 0;
    int backgroundPixels = 0;
    for (const auto &[x, y] : cell) {
        const QRgb p = picture.image().pixel(x, y);
        EXPECT_EQ(qBlue(p), 0) << x << "," << y; // only blends of black and yellow
        EXPECT_EQ(qRed(p), qGreen(p)) << x << "," << y;
        glyphPixels += p == qRgb(255, 255, 0) ? 1 : 0;
        backgroundPixels += p == qRgb(0, 0, 0) ? 1 : 0;
    }
    EXPECT_GT(glyphPixels, 0);
    // Black cell pixels outnumber the fully yellow ones.
    EXPECT_GT(backgroundPixels, glyphPixels);
    // The top row of the cell lies above every glyph: background only.
    for (int x = at.x(); x < at.x() + metrics.horizontalAdvance(text); ++x) {
        EXPECT_EQ(picture.image().pixel(x, at.y()), qRgb(0, 0, 0));
    }
}

// The text starts above and left of the picture; the red rows 3 and 8 must vanish under the
// visible part of its cell and stay intact everywhere else.
TEST(TextOut, HidesWhatLiesBeneathAndIsClippedAtTheEdges) {
    toolkit::Picture picture;
    prepare(picture, 30, 16);
    toolkit::Canvas &canvas = picture.canvas();
    for (int x = 0; x < 30; ++x) {
        canvas.setPixel(x, 3, Pen);
        canvas.setPixel(x, 8, Pen);
    }
    canvas.setFontColor(QColor(255, 255, 0));
    const QString text = QStringLiteral("00");
    canvas.textOut(-4, -2, text);

    const QFontMetrics metrics(canvas.font(), &picture.image());
    const int right = -4 + metrics.horizontalAdvance(text);
    const int bottom = -2 + metrics.ascent() + metrics.descent();
    // These checks make the visible cell cover both red rows while ending above the last row, so
    // both branches of the loop below are exercised.
    ASSERT_GT(right, 0);
    ASSERT_GT(bottom, 8);
    ASSERT_LT(bottom, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 30; ++x) {
            const QRgb p = picture.image().pixel(x, y);
            if (x < right && y < bottom) {
                // Blends of the brush and the font colour only: the red dots are covered.
                EXPECT_TRUE(qRed(p) == qGreen(p) && qBlue(p) == 0) << x << "," << y;
            } else {
                EXPECT_EQ(p, y == 3 || y == 8 ? Pen : Background) << x << "," << y;
            }
        }
    }
}

} // namespace
