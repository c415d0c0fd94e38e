// Clearing the screens, on the screens of the 1024 × 768 layout: colours, graticule dots,
// time marks and labels, exact to the pixel outside the label cells.
#include "display/graticule.h"
#include "display/labels.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace display_test;

// One expected text: the point it is drawn from and its string. expectScreen turns each into the
// rectangle that textCell gives for that text at that point.
struct Label {
    QPoint at;
    QString text;
};

// What one screen should show after clearing: its two colours, the rows that carry graticule dots,
// and its labels. An empty dotRows, as on the nerve screen, means no dot row at all.
struct ScreenExpectation {
    QRgb background;
    QRgb pen;
    std::vector<int> dotRows;
    std::vector<Label> labels;
};

// Whether `p` is a blend of a and b, channel by channel (antialiased glyph edges).
bool between(QRgb p, QRgb a, QRgb b) {
    // Each channel of p must lie between the same channel of a and b, in either order, ends
    // included. With a black background and a red pen, a pixel (128, 0, 0) passes and (0, 128,
    // 128) fails, so a glyph edge may only blend the two colours.
    const auto in = [](int v, int x, int y) { return v >= std::min(x, y) && v <= std::max(x, y); };
    return in(qRed(p), qRed(a), qRed(b)) && in(qGreen(p), qGreen(a), qGreen(b)) &&
           in(qBlue(p), qBlue(a), qBlue(b));
}

// Outside the label cells the screen holds exactly the dots and time marks in the pen
// colour on the background. Inside a cell only the background, the pen colour and blends
// of the two appear, the cell's top row is background (the text hides what lies beneath),
// and some glyph is drawn.
void expectScreen(toolkit::Picture &picture, const ScreenExpectation &want,
                  const std::vector<int> &markColumns, const char *name) {
    SCOPED_TRACE(name);
    const QImage &image = picture.image();
    Pixels pen;
    for (const int y : want.dotRows) {
        // Dots stand every 8 pixels from x = 16. The bound x < width drops a dot at x = width
        // itself, so a 680-wide screen expects 83 dots where dotColumns(680) lists 84.
        for (int x = 16; x < image.width(); x += 8) {
            pen.insert({x, y});
        }
    }
    // Each time mark is a vertical run over the last 15 rows, from height − 15 to the bottom edge.
    // The whole pen set is then clipped to the image size.
    for (const int x : markColumns) {
        addColumn(pen, x, image.height() - 15, image.height());
    }
    pen = inside(pen, image.size());

    std::vector<QRect> cells;
    for (const Label &label : want.labels) {
        cells.push_back(textCell(picture, label.at, label.text));
    }
    // The overhang widens a cell to the left and right only. Antialiased glyph edges that spill up
    // to two pixels past a cell are then judged as label pixels, not as stray pen.
    const auto inCell = [&](int x, int y, int overhang) {
        for (const QRect &cell : cells) {
            if (cell.adjusted(-overhang, 0, overhang, 0).contains(x, y)) {
                return true;
            }
        }
        return false;
    };

    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (inCell(x, y, 2)) {
                if (!between(p, want.background, want.pen)) {
                    ADD_FAILURE() << "colour " << std::hex << p << " in a label at " << std::dec
                                  << x << "," << y;
                    ++wrong;
                }
                continue;
            }
            const QRgb expected = pen.contains({x, y}) ? want.pen : want.background;
            // p != expected is tested first, so wrong grows on every mismatch and the final
            // EXPECT_EQ sees the full count. Only the first ten mismatches outside cells get their
            // own message; pixels in cells report every bad colour.
            if (p != expected && ++wrong <= 10) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << p
                              << ", expected " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);

    // Every cell must hold at least one pixel other than the background, and its top row, taken
    // without the overhang, must be background only.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QRect &cell = cells[i];
        bool glyph = false;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                glyph = glyph || image.pixel(x, y) != want.background;
            }
        }
        EXPECT_TRUE(glyph) << "no text at label " << i;
        for (int x = cell.left(); x <= cell.right(); ++x) {
            EXPECT_EQ(image.pixel(x, cell.top()), want.background)
                << "label " << i << " top row at x " << x;
        }
    }
}

// One parameter set for the clearing test: a test name, the colour scheme, the time step in pixels
// per tick, the fibre under the electrodes, and the columns where time marks are expected.
struct ClearCase {
    const char *name;
    display::Scheme scheme;
    int32_t step;
    model::Electrode electrode;
    // Marks lie ten steps apart, 80 pixels for step 8. A mark at x = 680 would fall off the
    // picture, so the step 4 list stops at 640, where timeMarkColumns(680, 4) goes on to 680.
    std::vector<int> marks; // inside the 680-pixel-wide screens
};

void PrintTo(const ClearCase &c, std::ostream *os) {
    *os << c.name;
}

class ClearScreensTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearScreensTest, PaintsBackgroundGraticuleMarksAndLabels) {
    const ClearCase &c = GetParam();
    display::Screens screens;
    display::SweepState sweep;
    // PositionBalayage and DernierY start at values other than their cleared ones, so the checks
    // below show that clear resets them to 0 and −1.
    sweep.PasTemporel = c.step;
    sweep.PositionBalayage = 123;
    sweep.DernierY = 45;
    clear(screens, sweep, c.scheme, c.electrode);

    EXPECT_EQ(sweep.PositionBalayage, 0);
    EXPECT_EQ(sweep.DernierY, -1);
    EXPECT_EQ(screens.E.image().size(), SizeE);
    EXPECT_EQ(screens.T.image().size(), SizeT);
    EXPECT_EQ(screens.N.image().size(), SizeN);

    const bool black = c.scheme == display::Scheme::Black;
    const QRgb background = black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    const QRgb penE = black ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
    const QRgb penT = black ? qRgb(255, 255, 0) : qRgb(0, 0, 0);
    const QRgb penN = black ? qRgb(0, 128, 128) : qRgb(0, 0, 0);
    const QString time = QStringLiteral("Echelle temporelle : 1 graduation = 1 seconde");

    // The stretch dot rows and label points are the values that stretchGraticuleRows(124) and
    // stretchLabelPlaces(124, 8) return in the geometry tests.
    expectScreen(screens.E,
                 {background,
                  penE,
                  {93, 78, 62, 47, 31},
                  {{{2, 85}, QStringLiteral("0")},
                   {{2, 8}, QStringLiteral("Etirement (une graduation = 1 mm)")},
                   {{2, 100}, time}}},
                 c.marks, "stretch");
    expectScreen(screens.T,
                 {background,
                  penT,
                  {93, 81, 69, 56, 44, 31},
                  {{{2, 85}, QStringLiteral("0")},
                   {{2, 8}, QStringLiteral("Tension (une graduation = 10 N)")}}},
                 c.marks, "tension");
    // The nerve screen has no dot rows. Its time-scale text sits at (2, 111), the point
    // nerveLabelPlaces(122, 8, 11) gives, and its title is the heading for the case's electrode.
    expectScreen(
        screens.N,
        {background, penN, {}, {{{2, 111}, time}, {{2, 8}, display::electrodeLabel(c.electrode)}}},
        c.marks, "nerve");

    // The pen colours are in place for the sweep, and the texts took them.
    EXPECT_EQ(screens.E.canvas().penColor().rgb(), penE);
    EXPECT_EQ(screens.T.canvas().penColor().rgb(), penT);
    EXPECT_EQ(screens.N.canvas().penColor().rgb(), penN);
    // Only the nerve screen's font and brush colours are checked, against its pen and its
    // background.
    EXPECT_EQ(screens.N.canvas().fontColor().rgb(), penN);
    EXPECT_EQ(screens.N.canvas().brushColor().rgb(), background);
}

INSTANTIATE_TEST_SUITE_P(SchemesAndTimeSteps, ClearScreensTest,
                         ::testing::Values(ClearCase{"BlackNormalII",
                                                     display::Scheme::Black,
                                                     8,
                                                     model::Electrode::II,
                                                     {0, 80, 160, 240, 320, 400, 480, 560, 640}},
                                           ClearCase{"WhiteNarrowIa",
                                                     display::Scheme::White,
                                                     4,
                                                     model::Electrode::Ia,
                                                     {0, 40, 80, 120, 160, 200, 240, 280, 320, 360,
                                                      400, 440, 480, 520, 560, 600, 640}},
                                           ClearCase{"BlackLargeMotor",
                                                     display::Scheme::Black,
                                                     12,
                                                     model::Electrode::Motor,
                                                     {0, 120, 240, 360, 480, 600}},
                                           ClearCase{"WhiteVeryLargeII",
                                                     display::Scheme::White,
                                                     16,
                                                     model::Electrode::II,
                                                     {0, 160, 320, 480, 640}}),
                         [](const ::testing::TestParamInfo<ClearCase> &param) {
                             return std::string(param.param.name);
                         });

// The heading names the fibre under the electrodes: the cell at (2, 8) of the nerve screen
// is the text of that fibre and nothing else.
TEST(ClearScreens, NerveHeadingForEachElectrode) {
    const std::pair<model::Electrode, QString> headings[] = {
        {model::Electrode::II, QStringLiteral("Electroneurogramme (fibre nerveuse de type II)")},
        {model::Electrode::Ia, QStringLiteral("Electroneurogramme (fibre nerveuse de type Ia)")},
        {model::Electrode::Motor, QStringLiteral("Electroneurogramme (fibre motrice)")},
    };
    for (const auto &[electrode, heading] : headings) {
        display::Screens screens;
        display::SweepState sweep;
        sweep.PasTemporel = 8;
        clear(screens, sweep, display::Scheme::Black, electrode);

        // The reference is the heading alone, drawn with the same brush, font colour and point on
        // a picture of the nerve screen's size. Comparing the top 40 rows then shows that the
        // heading cell holds that text and nothing else.
        toolkit::Picture expected;
        expected.canvas().setBrushColor(Qt::black);
        expected.setSize(SizeN.width(), SizeN.height());
        expected.canvas().setFontColor(QColor(0, 128, 128));
        expected.canvas().textOut(2, 8, heading);
        const QRect band(0, 0, SizeN.width(), 40);
        EXPECT_EQ(screens.N.image().copy(band), expected.image().copy(band))
            << heading.toStdString();
    }
}

TEST(ClearScreens, PicturesKeepTheirFirstSizeAndLoseTheirTraces) {
    display::Screens screens;
    display::SweepState sweep;
    sweep.PasTemporel = 8;
    // The two-argument clear sets the sizes first. The later clearScreens call passes other sizes,
    // yet the image must still equal first, so the explicit scheme, electrode and fonts must match
    // what this call draws.
    clear(screens, sweep);
    const QImage first = screens.E.image().copy();

    // A line across row 50 stands for a trace that the second clearing must erase.
    screens.E.canvas().moveTo(0, 50);
    screens.E.canvas().lineTo(680, 50);
    display::clearScreens(screens, sweep, QSize(800, 300), QSize(10, 10), QSize(1, 1),
                          display::Scheme::Black, model::Electrode::II, WindowFontPoints,
                          WindowFontHeight);
    EXPECT_EQ(screens.E.image().size(), SizeE);
    EXPECT_EQ(screens.T.image().size(), SizeT);
    EXPECT_EQ(screens.N.image().size(), SizeN);
    EXPECT_EQ(screens.E.image(), first);
}

TEST(ClearScreens, NarrowScreenGetsNoDotsAndNoStepGetsNoMarks) {
    display::Screens screens;
    display::SweepState sweep;
    sweep.PasTemporel = 0;
    // Widths of 15 leave dotColumns empty, and a step of 0 leaves timeMarkColumns empty, so
    // neither dots nor a mark at x = 0 may appear.
    display::clearScreens(screens, sweep, QSize(15, 124), QSize(15, 124), QSize(15, 122),
                          display::Scheme::White, model::Electrode::Ia, 8, 11);
    // Rows clear of the texts hold no dot, and no mark stands at x = 0.
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 25; y < 80; ++y) {
        for (int x = 0; x < 15; ++x) {
            EXPECT_EQ(screens.E.image().pixel(x, y), white) << x << "," << y;
            EXPECT_EQ(screens.T.image().pixel(x, y), white) << x << "," << y;
        }
    }
    for (toolkit::Picture *picture : {&screens.E, &screens.T, &screens.N}) {
        const QImage &image = picture->image();
        // On each screen, column 0 over the last 15 rows, where a mark at x = 0 would stand, must
        // stay white.
        for (int y = image.height() - 15; y < image.height(); ++y) {
            EXPECT_EQ(image.pixel(0, y), white) << y;
        }
    }
}

// Black gives each screen a pen of its own on black; white gives every screen a black pen on
// white.
TEST(SchemeColours, BothSchemes) {
    const display::SchemeColours black = display::schemeColours(display::Scheme::Black);
    EXPECT_EQ(black.E.background, qRgb(0, 0, 0));
    EXPECT_EQ(black.E.pen, qRgb(255, 0, 0));
    EXPECT_EQ(black.T.pen, qRgb(255, 255, 0));
    EXPECT_EQ(black.N.pen, qRgb(0, 128, 128));
    EXPECT_EQ(black.N.background, qRgb(0, 0, 0));
    const display::SchemeColours white = display::schemeColours(display::Scheme::White);
    for (const display::ScreenColours &c : {white.E, white.T, white.N}) {
        EXPECT_EQ(c.background, qRgb(255, 255, 255));
        EXPECT_EQ(c.pen, qRgb(0, 0, 0));
    }
}

} // namespace
