// The screens as the main window drives them: the recording controls (start, stop, pause
// and resume), the first recorded tick, the colour and time-scale menus, the clearing that
// follows an electrode choice, what the window shows after a repaint, and a tick whose
// tension write fails. Ticks are stepped by hand (Timer1 stopped) unless a test says
// otherwise; the drawing itself is checked pixel by pixel in tests/display.
#include "display/display.h"
#include "main_window_fixture.h"

#include <QMessageBox>
#include <QScreen>
#include <memory>
#include <set>
#include <utility>

namespace {

// The window's font: 8 points, 11 pixels high (DejaVu Sans here).
constexpr int WindowFontPoints = 8;
constexpr int WindowFontHeight = 11;

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Marker = qRgb(1, 2, 3); // drawn by the tests, in no scheme

std::string hex(QRgb colour) {
    return QString::number(colour, 16).toStdString();
}

::testing::AssertionResult samePixels(const QImage &actual, const QImage &expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "sizes " << actual.width() << "x" << actual.height() << " and "
               << expected.width() << "x" << expected.height();
    int differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at " << first.x() << "," << first.y() << ": "
           << hex(actual.pixel(first)) << " instead of " << hex(expected.pixel(first));
}

// Stretch, tension and nerve screens as images.
struct Images {
    QImage E, T, N;
};

::testing::AssertionResult sameImages(const Images &actual, const Images &expected) {
    const std::pair<const char *, std::pair<const QImage *, const QImage *>> screens[] = {
        {"stretch", {&actual.E, &expected.E}},
        {"tension", {&actual.T, &expected.T}},
        {"nerve", {&actual.N, &expected.N}},
    };
    for (const auto &[name, images] : screens) {
        const ::testing::AssertionResult same = samePixels(*images.first, *images.second);
        if (!same)
            return ::testing::AssertionFailure() << name << " screen: " << same.message();
    }
    return ::testing::AssertionSuccess();
}

Images imagesOf(const display::Screens &screens) {
    return {screens.E.image().copy(), screens.T.image().copy(), screens.N.image().copy()};
}

// Pixels where two images of the same size differ.
std::set<std::pair<int, int>> differences(const QImage &a, const QImage &b) {
    std::set<std::pair<int, int>> diff;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                diff.insert({x, y});
    return diff;
}

class ScreensWindow : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        window->Timer1->stop();
    }

    // One tick, the apparatus showing `stretch`.
    void tick(const char *stretch) {
        apparatus()->variables["etirement"] = QString::fromLatin1(stretch);
        window->Timer1Timer();
    }

    // The screens as a clearing with these choices draws them, at the window's sizes and
    // present time step.
    Images clearing(display::Scheme scheme = display::Scheme::Black,
                    model::Electrode electrode = model::Electrode::II) const {
        display::Screens screens;
        display::SweepState sweep;
        sweep.PasTemporel = window->Sweep.PasTemporel;
        display::clearScreens(screens, sweep, window->ImageOscilloE.size(),
                              window->ImageOscilloT.size(), window->ImageOscilloN.size(), scheme,
                              electrode, WindowFontPoints, WindowFontHeight);
        return imagesOf(screens);
    }

    Images pictures() const { return imagesOf(window->Screens); }

    // What the window's surface holds at the screens' places.
    Images onWindow() const {
        const QImage surface = window->screen()->grabWindow(window->winId()).toImage();
        const QPoint origin = window->ClientArea->mapTo(window.get(), QPoint(0, 0));
        return {surface.copy(window->ImageOscilloE.translated(origin)),
                surface.copy(window->ImageOscilloT.translated(origin)),
                surface.copy(window->ImageOscilloN.translated(origin))};
    }

    // What the client area keeps at the screens' places.
    Images kept() const {
        const QImage &kept = window->ClientArea->kept();
        return {kept.copy(window->ImageOscilloE), kept.copy(window->ImageOscilloT),
                kept.copy(window->ImageOscilloN)};
    }

    // The pictures are on the window, as the client area keeps them.
    ::testing::AssertionResult picturesShown() const {
        const Images now = pictures();
        const ::testing::AssertionResult onSurface = sameImages(onWindow(), now);
        if (!onSurface)
            return ::testing::AssertionFailure() << "on the window: " << onSurface.message();
        const ::testing::AssertionResult inKept = sameImages(kept(), now);
        if (!inKept)
            return ::testing::AssertionFailure() << "kept: " << inKept.message();
        return ::testing::AssertionSuccess();
    }

    // A recording with traces: started, then three drawing ticks after the first.
    void recordSomeTraces() {
        window->Demarrer1Click();
        for (const char *stretch : {"3", "5", "3", "7"})
            tick(stretch);
        ASSERT_GT(differences(window->Screens.E.image(), clearing().E).size(), 10u);
    }

    // Model values that a reset puts back, set to something else.
    void disturbModel() {
        window->Model.Adaptation = 3.5;
        window->Model.Inhibition = 2.0;
        window->Model.PatteEtiree = true;
        window->Model.PatteEtireePrecedente = true;
    }

    void expectModelReset(const model::ModelState &before) {
        model::ModelState expected = before;
        expected.Adaptation = 1000.0;
        expected.Inhibition = 0.0;
        expected.PatteEtiree = false;
        expected.PatteEtireePrecedente = false;
        EXPECT_EQ(window->Model, expected); // stretch, tension, stiffness and animal kept
    }

    void expectSweepCleared() {
        EXPECT_EQ(window->Sweep.PositionBalayage, 0);
        EXPECT_EQ(window->Sweep.DernierY, -1);
    }

    int32_t rowE(int32_t stretch) const {
        return display::stretchRow(window->ImageOscilloE.height(), stretch);
    }
};

// Start by menu handler, both keys and the control panel's command, from a paused recording
// with traces and from a running one: recording on, model reset, sweep back at the left on
// freshly cleared screens, which are on the window.
TEST_F(ScreensWindow, StartResetsAndClearsFromAPauseAndDuringARecording) {
    const struct {
        const char *name;
        std::function<void()> start;
    } starts[] = {
        {"Demarrer1Click", [this] { window->Demarrer1Click(); }},
        {"Return", [this] { QTest::keyClick(window.get(), Qt::Key_Return); }},
        {"Enter", [this] { QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"startrecord", [this] { panel()->send("startrecord"); }},
    };
    for (const bool running : {false, true}) {
        for (const auto &s : starts) {
            SCOPED_TRACE(testing::Message() << s.name << (running ? ", running" : ", paused"));
            recordSomeTraces();
            if (!running)
                window->Reprendrelenregistrement1Click();
            ASSERT_EQ(window->Sweep.Enregistrement, running);
            disturbModel();
            const model::ModelState before = window->Model;

            s.start();
            EXPECT_TRUE(window->Sweep.Enregistrement);
            expectModelReset(before);
            expectSweepCleared();
            EXPECT_EQ(window->Sweep.PasTemporel, 8);
            EXPECT_TRUE(sameImages(pictures(), clearing()));
            EXPECT_TRUE(picturesShown());
        }
    }
}

// Stop acts whatever the state, animal or not: recording off, model reset, screens cleared
// and on the window.
TEST_F(ScreensWindow, StopAlwaysResetsClearsAndCopies) {
    const struct {
        const char *name;
        std::function<void()> prepare;
        std::function<void()> stop;
    } cases[] = {
        {"running, Esc", [] {}, [this] { QTest::keyClick(window.get(), Qt::Key_Escape); }},
        {"paused, stop1Click", [this] { window->Reprendrelenregistrement1Click(); },
         [this] { window->stop1Click(); }},
        {"no animal, stoprecord",
         [this] {
             window->Model.Preparation = 0; // as after "Retirer le chat", traces still there
         },
         [this] { panel()->send("stoprecord"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        recordSomeTraces();
        c.prepare();
        disturbModel();
        const model::ModelState before = window->Model;

        c.stop();
        EXPECT_FALSE(window->Sweep.Enregistrement);
        expectModelReset(before);
        expectSweepCleared();
        EXPECT_TRUE(sameImages(pictures(), clearing()));
        EXPECT_TRUE(picturesShown());
        window->Model.Preparation = 1;
    }
}

// Without an animal, start and pause by every route change nothing: no recording, no reset,
// no clearing, not even a copy to the window.
TEST_F(ScreensWindow, StartAndPauseDoNothingWithoutAnAnimal) {
    window->Retirerlechat1Click();
    ASSERT_EQ(window->Model.Preparation, 0);
    const struct {
        const char *name;
        std::function<void()> command;
    } commands[] = {
        {"Demarrer1Click", [this] { window->Demarrer1Click(); }},
        {"Return", [this] { QTest::keyClick(window.get(), Qt::Key_Return); }},
        {"startrecord", [this] { panel()->send("startrecord"); }},
        {"Reprendrelenregistrement1Click", [this] { window->Reprendrelenregistrement1Click(); }},
        {"Space", [this] { QTest::keyClick(window.get(), Qt::Key_Space); }},
        {"pauserecord", [this] { panel()->send("pauserecord"); }},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        disturbModel();
        window->Sweep.PositionBalayage = 40;
        window->Sweep.DernierY = 50;
        window->Screens.E.canvas().setPixel(30, 30, Marker); // drawn, not copied
        const model::ModelState model = window->Model;
        const Images drawn = pictures();
        const Images shown = onWindow();

        c.command();
        EXPECT_FALSE(window->Sweep.Enregistrement);
        EXPECT_EQ(window->Model, model);
        EXPECT_EQ(window->Sweep.PositionBalayage, 40);
        EXPECT_EQ(window->Sweep.DernierY, 50);
        EXPECT_TRUE(sameImages(pictures(), drawn));
        EXPECT_TRUE(sameImages(onWindow(), shown));
        EXPECT_NE(onWindow().E.pixel(30, 30), Marker);
    }
}

// The first tick of a recording only places its points, but shows the discharge count: the
// II fibre at a stretch of 8 gives 21. The second tick draws.
TEST_F(ScreensWindow, FirstRecordedTickPlacesThePointsAndShowsTheCount) {
    window->Demarrer1Click();
    ASSERT_TRUE(window->fibreII->isChecked());
    tick("8");
    EXPECT_EQ(window->N001->caption(), QString("21"));
    EXPECT_EQ(window->Sweep.PositionBalayage, 8);
    EXPECT_EQ(window->Sweep.DernierY, rowE(8));
    EXPECT_TRUE(sameImages(pictures(), clearing()));
    EXPECT_EQ(window->Screens.E.canvas().penPosition(), QPoint(16, rowE(8)));

    tick("8");
    EXPECT_EQ(window->Sweep.PositionBalayage, 16);
    const QImage &stretch = window->Screens.E.image();
    for (int x = 16; x < 24; ++x)
        EXPECT_EQ(stretch.pixel(x, rowE(8)), Red) << x;
    EXPECT_FALSE(differences(window->Screens.N.image(), clearing().N).empty());
    EXPECT_TRUE(picturesShown());
}

// A pause copies the screens and freezes them, the sweep and the count, while the model
// goes on and the apparatus keeps receiving new tensions. On resume the traces continue
// from the last point, one step further right.
TEST_F(ScreensWindow, PauseFreezesTheScreensWhileTheModelGoesOnAndResumeContinues) {
    recordSomeTraces(); // last point: stretch 7 at x = 40
    const int32_t position = window->Sweep.PositionBalayage;
    const int xLast = position + 8;
    const int32_t yLast = window->Sweep.DernierY;
    ASSERT_EQ(yLast, rowE(7));
    const QString count = window->N001->caption();
    window->Screens.T.canvas().setPixel(5, 40, Marker); // drawn since the last copy

    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_FALSE(window->Sweep.Enregistrement);
    EXPECT_TRUE(picturesShown()); // the pause copied the screens
    const Images paused = pictures();

    // Each tick sends the apparatus the tension of its new stretch.
    QString sent = apparatus()->variables["tension"];
    for (const char *stretch : {"10", "4", "0", "9"}) {
        SCOPED_TRACE(stretch);
        tick(stretch);
        EXPECT_EQ(window->Model.Etirement, QString(stretch).toInt());
        EXPECT_NE(apparatus()->variables["tension"], sent);
        sent = apparatus()->variables["tension"];
    }
    EXPECT_TRUE(sameImages(pictures(), paused));
    EXPECT_TRUE(sameImages(onWindow(), paused));
    EXPECT_EQ(window->N001->caption(), count);
    EXPECT_EQ(window->Sweep.PositionBalayage, position);
    EXPECT_EQ(window->Sweep.DernierY, yLast);

    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_TRUE(window->Sweep.Enregistrement);
    EXPECT_TRUE(sameImages(pictures(), paused)); // resuming clears nothing
    tick("5");
    EXPECT_EQ(window->Sweep.PositionBalayage, position + 8);
    EXPECT_EQ(window->Sweep.DernierY, rowE(5));
    // The stretch trace goes on from the last point: a line from (xLast, yLast), whose
    // first pixel the line before it left out, to the new point.
    const std::set<std::pair<int, int>> drawn = differences(window->Screens.E.image(), paused.E);
    EXPECT_TRUE(drawn.contains({xLast, yLast}));
    for (const auto &[x, y] : drawn) {
        EXPECT_GE(x, xLast);
        EXPECT_LE(x, xLast + 8);
    }
    EXPECT_EQ(window->Screens.E.image().pixel(xLast, yLast), Red);
    EXPECT_TRUE(picturesShown());
}

// Resuming after a stop records on the freshly cleared screens without resetting the model;
// its first tick only places its points.
TEST_F(ScreensWindow, ResumeAfterAStopRunsOnClearedScreensWithoutAReset) {
    recordSomeTraces();
    window->stop1Click();
    window->Model.Adaptation = 3.5;
    window->Model.PatteEtiree = true;
    const model::ModelState model = window->Model;

    window->Reprendrelenregistrement1Click();
    EXPECT_TRUE(window->Sweep.Enregistrement);
    EXPECT_EQ(window->Model, model);
    expectSweepCleared();
    EXPECT_TRUE(sameImages(pictures(), clearing()));

    tick("5");
    EXPECT_EQ(window->Sweep.PositionBalayage, 8);
    EXPECT_EQ(window->Sweep.DernierY, rowE(5));
    EXPECT_TRUE(sameImages(pictures(), clearing()));
    tick("5");
    EXPECT_EQ(window->Screens.E.image().pixel(16, rowE(5)), Red);
}

// "blanc" moves the marks, resets the model and clears in white with black graticule and
// labels, whether a recording runs (it goes on from the left edge) or not (none starts).
TEST_F(ScreensWindow, WhiteResetsAndClearsWhiteAndTheRecordingStateStays) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "paused");
        window->noir1Click();
        recordSomeTraces();
        if (!running)
            window->Reprendrelenregistrement1Click();
        disturbModel();
        const model::ModelState before = window->Model;

        window->blanc1Click();
        EXPECT_TRUE(window->blanc1->isChecked());
        EXPECT_FALSE(window->noir1->isChecked());
        EXPECT_EQ(window->Sweep.Enregistrement, running);
        expectModelReset(before);
        expectSweepCleared();
        EXPECT_TRUE(sameImages(pictures(), clearing(display::Scheme::White)));
        EXPECT_TRUE(picturesShown());

        // White backgrounds, black dots on the stretch and tension zero rows, black time
        // marks at the bottom of the stretch screen.
        const int32_t heightE = window->ImageOscilloE.height();
        const int32_t heightT = window->ImageOscilloT.height();
        const Images drawn = pictures();
        const Images shown = kept();
        for (const Images *images : {&drawn, &shown}) {
            const QImage &e = images->E;
            const QImage &t = images->T;
            const QImage &n = images->N;
            EXPECT_EQ(e.pixel(16, display::zeroRow(heightE)), Black);
            EXPECT_EQ(e.pixel(20, display::zeroRow(heightE)), White);
            EXPECT_EQ(t.pixel(24, display::zeroRow(heightT)), Black);
            EXPECT_EQ(t.pixel(25, display::zeroRow(heightT)), White);
            EXPECT_EQ(e.pixel(80, heightE - 1), Black);
            EXPECT_EQ(e.pixel(81, heightE - 1), White);
            EXPECT_EQ(n.pixel(n.width() - 1, 0), White);
        }

        if (running) {
            tick("5");
            tick("5");
            EXPECT_EQ(window->Sweep.PositionBalayage, 16);
            EXPECT_EQ(window->Screens.E.image().pixel(16, rowE(5)), Black);
        }
    }
}

// "noir" while the screens are white moves the marks at once; the screens stay white until
// the next clearing, here a time-scale choice or the wrap at the right edge.
TEST_F(ScreensWindow, BlackWaitsForTheNextClearing) {
    const struct {
        const char *name;
        std::function<void()> nextClearing;
    } clearings[] = {
        {"time scale", [this] { window->Normale1Click(); }},
        {"wrap",
         [this] {
             for (int i = 0; i < 1000; ++i) {
                 const int32_t position = window->Sweep.PositionBalayage;
                 tick("5");
                 if (window->Sweep.PositionBalayage < position)
                     return;
                 // Not cleared yet: still white.
                 ASSERT_EQ(window->Screens.E.image().pixel(0, 0), White);
             }
             ADD_FAILURE() << "no wrap";
         }},
    };
    for (const auto &c : clearings) {
        SCOPED_TRACE(c.name);
        window->blanc1Click();
        recordSomeTraces();
        const Images white = pictures();

        window->noir1Click();
        EXPECT_TRUE(window->noir1->isChecked());
        EXPECT_FALSE(window->blanc1->isChecked());
        EXPECT_TRUE(sameImages(pictures(), white));
        EXPECT_TRUE(sameImages(onWindow(), white));

        c.nextClearing();
        EXPECT_TRUE(sameImages(pictures(), clearing(display::Scheme::Black)));
        EXPECT_TRUE(picturesShown());
        EXPECT_TRUE(window->Sweep.Enregistrement);
    }
}

// Each time-scale item sets the step, moves the radio mark, clears the screens with time
// marks 10 × step apart, and neither resets the model nor stops the recording, which goes
// on at the new speed.
TEST_F(ScreensWindow, TimeScaleSetsTheStepAndClearsWithoutAReset) {
    const struct {
        const char *name;
        void (TFormKestrane::*choose)();
        toolkit::MenuItem *TFormKestrane::*item;
        int32_t step;
    } scales[] = {
        {"Etroite", &TFormKestrane::Etroite1Click, &TFormKestrane::Etroite1, 4},
        {"Large", &TFormKestrane::Large1Click, &TFormKestrane::Large1, 12},
        {"Très large", &TFormKestrane::tlarge1Click, &TFormKestrane::tlarge1, 16},
        {"Normale", &TFormKestrane::Normale1Click, &TFormKestrane::Normale1, 8},
    };
    for (const auto &s : scales) {
        SCOPED_TRACE(s.name);
        recordSomeTraces();
        disturbModel();
        const model::ModelState model = window->Model;

        (window.get()->*s.choose)();
        EXPECT_EQ(window->Sweep.PasTemporel, s.step);
        for (const auto &other : scales)
            EXPECT_EQ((window.get()->*other.item)->isChecked(), other.item == s.item) << other.name;
        EXPECT_EQ(window->Model, model);
        EXPECT_TRUE(window->Sweep.Enregistrement);
        expectSweepCleared();
        EXPECT_TRUE(sameImages(pictures(), clearing()));
        EXPECT_TRUE(picturesShown());

        // The bottom rows of the stretch and tension screens hold the time marks only.
        for (const QImage *image : {&window->Screens.E.image(), &window->Screens.T.image()}) {
            std::vector<int> marks;
            for (int x = 0; x < image->width(); ++x)
                if (image->pixel(x, image->height() - 1) != Black)
                    marks.push_back(x);
            std::vector<int> expected;
            for (int x = 0; x < image->width(); x += 10 * s.step)
                expected.push_back(x);
            EXPECT_EQ(marks, expected);
        }

        tick("5");
        tick("5");
        EXPECT_EQ(window->Sweep.PositionBalayage, 2 * s.step);
        EXPECT_EQ(window->Screens.E.canvas().penPosition(), QPoint(8 + 2 * s.step, rowE(5)));
    }
}

// An electrode choice during a recording resets the model and clears the screens, whose
// nerve heading names the new fibre; the recording goes on.
TEST_F(ScreensWindow, ElectrodeChoiceClearsWithTheNewFibresHeading) {
    const struct {
        void (TFormKestrane::*choose)();
        model::Electrode electrode;
        void (TFormKestrane::*before)();
        model::Electrode electrodeBefore;
    } choices[] = {
        {&TFormKestrane::fibreIaClick, model::Electrode::Ia, &TFormKestrane::fibreIIClick,
         model::Electrode::II},
        {&TFormKestrane::fibremClick, model::Electrode::Motor, &TFormKestrane::fibreIaClick,
         model::Electrode::Ia},
        {&TFormKestrane::fibreIIClick, model::Electrode::II, &TFormKestrane::fibremClick,
         model::Electrode::Motor},
    };
    for (const auto &c : choices) {
        SCOPED_TRACE(testing::Message() << "electrode " << int(c.electrode));
        (window.get()->*c.before)();
        recordSomeTraces();
        disturbModel();
        const model::ModelState before = window->Model;

        (window.get()->*c.choose)();
        EXPECT_EQ(window->electrode(), c.electrode);
        EXPECT_TRUE(window->Sweep.Enregistrement);
        expectModelReset(before);
        expectSweepCleared();
        EXPECT_TRUE(sameImages(pictures(), clearing(display::Scheme::Black, c.electrode)));
        EXPECT_TRUE(picturesShown());
        // The heading band is the one place where the two fibres' clearings differ.
        const QImage headingBefore =
            clearing(display::Scheme::Black, c.electrodeBefore).N.copy(0, 0, 400, 25);
        EXPECT_FALSE(samePixels(window->Screens.N.image().copy(0, 0, 400, 25), headingBefore));
    }
}

// A repaint of the window paints the last copy of the screens, not what was drawn on them
// since, and the button-face colour between and around them; F5 then copies the rest.
TEST_F(ScreensWindow, ARepaintShowsTheLastCopyAndTheButtonFaceBetween) {
    recordSomeTraces();
    const Images copied = pictures();
    window->Screens.E.canvas().setPixel(30, 30, Marker);
    window->Screens.N.canvas().setPixel(50, 60, Marker);

    // What the area paints, on a target filled with a colour it never paints itself.
    QImage painted(window->ClientArea->size(), QImage::Format_RGB32);
    painted.fill(Marker);
    window->ClientArea->render(&painted);
    EXPECT_TRUE(
        sameImages({painted.copy(window->ImageOscilloE), painted.copy(window->ImageOscilloT),
                    painted.copy(window->ImageOscilloN)},
                   copied));
    const QRgb buttonFace = window->ClientArea->palette().color(QPalette::Button).rgb();
    const QRect screensArea =
        window->ImageOscilloE.united(window->ImageOscilloN).adjusted(-1, -1, 1, 1);
    int between = 0, wrong = 0;
    for (int y = screensArea.top(); y <= screensArea.bottom(); ++y) {
        for (int x = screensArea.left(); x <= screensArea.right(); ++x) {
            const QPoint p(x, y);
            if (window->ImageOscilloE.contains(p) || window->ImageOscilloT.contains(p) ||
                window->ImageOscilloN.contains(p))
                continue;
            ++between;
            if (painted.pixel(p) != buttonFace && ++wrong <= 5)
                ADD_FAILURE() << "at " << x << "," << y << ": " << hex(painted.pixel(p));
        }
    }
    EXPECT_GT(between, 4 * window->ImageOscilloE.width());

    // The system's repaints leave the last copy on the window.
    window->ClientArea->update();
    QApplication::processEvents();
    EXPECT_TRUE(sameImages(onWindow(), copied));
    window->repaint();
    EXPECT_TRUE(sameImages(onWindow(), copied));

    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(onWindow().E.pixel(30, 30), Marker);
    EXPECT_TRUE(picturesShown());
}

// A tension write that fails ends the tick after the model step: the model keeps its new
// state, the apparatus its old tension, and nothing is plotted; the error box says so and
// the next tick records as usual.
TEST_F(ScreensWindow, AFailedTensionWriteKeepsTheModelStepAndPlotsNothing) {
    recordSomeTraces();
    const Images before = pictures();
    const display::SweepState sweep = window->Sweep;
    const QString count = window->N001->caption();
    const QString tension = apparatus()->variables["tension"];
    const double tensionBefore = window->Model.Tension;
    apparatus()->variables["etirement"] = "9";
    apparatus()->failWrite = true;

    struct {
        bool box = false;
        QString caption;
        model::ModelState model;
        display::SweepState sweep;
        QString count;
        QString tension;
        Images pictures, shown;
    } seen;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        window->Timer1->stop();
        apparatus()->failWrite = false;
        seen = {true,
                box->windowTitle(),
                window->Model,
                window->Sweep,
                window->N001->caption(),
                apparatus()->variables["tension"],
                pictures(),
                onWindow()};
        box->accept();
    });
    watch.start();
    window->Timer1->start(); // through the timer's guarded entry point
    for (int wait = 0; wait < 100 && !seen.box; ++wait)
        QTest::qWait(20);
    window->Timer1->stop();
    watch.stop();
    apparatus()->failWrite = false;

    ASSERT_TRUE(seen.box);
    EXPECT_EQ(seen.caption, QString::fromUtf8("Expérience de Kestrane"));
    EXPECT_EQ(seen.model.Etirement, 9);
    EXPECT_EQ(seen.model.EtirementPrecedent, 7);
    EXPECT_NE(seen.model.Tension, tensionBefore);
    EXPECT_EQ(seen.tension, tension);
    EXPECT_EQ(seen.sweep.PositionBalayage, sweep.PositionBalayage);
    EXPECT_EQ(seen.sweep.DernierY, sweep.DernierY);
    EXPECT_EQ(seen.count, count);
    EXPECT_TRUE(sameImages(seen.pictures, before));
    EXPECT_TRUE(sameImages(seen.shown, before));

    tick("9");
    EXPECT_EQ(window->Sweep.PositionBalayage, sweep.PositionBalayage + 8);
    EXPECT_EQ(window->Sweep.DernierY, rowE(9));
    EXPECT_NE(apparatus()->variables["tension"], tension);
    EXPECT_FALSE(sameImages(pictures(), before));
    EXPECT_TRUE(picturesShown());
}

} // namespace
