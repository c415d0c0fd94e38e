// The measures on the main window: cursors on a paused recording and their read-out at each
// time scale and after a wrap, the keys that move them, when they go away; the kept trace
// under the next sweeps; and the screens' pictures, which none of this ever touches.
#include "display/display.h"
#include "main_window/readout_box.h"
#include "main_window_fixture.h"

#include <QKeyEvent>
#include <QShortcut>
#include <map>

namespace {

// Records the keys that reach a widget.
class KeyLog : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
    QList<int> keys;
};

bool sameImage(const QImage &a, const QImage &b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class Measures : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        window->Timer1->stop();
    }

    // One tick with the apparatus at `stretch`; the model's tension and count as the tick
    // left them, by column.
    void tick(int stretch) {
        apparatus()->variables["etirement"] = QString::number(stretch);
        window->Timer1Timer();
        if (window->Sweep.Enregistrement && !window->KeptRecording.empty()) {
            const recording::Sample &last =
                window->KeptRecording.at(window->KeptRecording.size() - 1);
            model[last.column] = {stretch, window->Model.Tension, window->N001->caption().toInt()};
        }
    }

    // Records `ticks` ticks of a stretch going up and down, then pauses.
    void recordAndPause(int ticks) {
        window->Demarrer1Click();
        model.clear();
        for (int k = 0; k < ticks; ++k)
            tick((k / 3) % 9);
        window->Reprendrelenregistrement1Click();
        ASSERT_FALSE(window->Sweep.Enregistrement);
    }

    // A click at `column` of a screen.
    void click(const QRect &screen, int column, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(window->ClientArea, button, modifiers,
                          screen.topLeft() + QPoint(column, screen.height() / 2));
    }

    QImage shown() const { return window->ClientArea->kept(); }
    QImage screensShown(const QRect &screen) const { return shown().copy(screen); }

    struct Plotted {
        int stretch;
        double tension;
        int count;
    };
    std::map<int, Plotted> model; // by column, this sweep
};

TEST_F(Measures, ReadOutAtKnownColumnsAtEachTimeScaleAndAfterAWrap) {
    struct Scale {
        void (TFormKestrane::*choose)();
        int step;
    };
    const Scale scales[] = {{&TFormKestrane::Etroite1Click, 4},
                            {&TFormKestrane::Normale1Click, 8},
                            {&TFormKestrane::Large1Click, 12},
                            {&TFormKestrane::tlarge1Click, 16}};
    const int width = window->ImageOscilloE.width();
    for (const Scale &scale : scales) {
        SCOPED_TRACE(testing::Message() << scale.step << " pixels per tick");
        (window.get()->*scale.choose)();
        const int perSweep = (width - 8) / scale.step; // ticks before the wrap
        // A whole sweep, the wrap, then 12 ticks: the sweep on the screens begins at x = 8.
        recordAndPause(perSweep + 1 + 12);
        const std::vector<recording::Sample> sweep = window->KeptRecording.currentSweep();
        ASSERT_EQ(sweep.size(), 13u);
        EXPECT_EQ(sweep.front().column, 8);

        // A on the tension screen near the 5th tick's column, B with Shift on the nerve
        // screen on the 11th's: both snap to the ticks' columns.
        const int a = 8 + 4 * scale.step, b = 8 + 10 * scale.step;
        click(window->ImageOscilloT, a + scale.step / 2 - 1);
        click(window->ImageOscilloN, b, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(window->cursorColumn(display::Cursor::A), a);
        ASSERT_EQ(window->cursorColumn(display::Cursor::B), b);
        EXPECT_EQ(window->activeCursor(), display::Cursor::B);

        const recording::Readout r = window->readout();
        ASSERT_TRUE(r.a->sample && r.b->sample);
        EXPECT_DOUBLE_EQ(r.a->sample->stretchMm(), model[a].stretch / 2.0);
        EXPECT_DOUBLE_EQ(r.a->sample->Tension, model[a].tension);
        EXPECT_EQ(r.a->sample->frequency(), model[a].count);
        EXPECT_DOUBLE_EQ(r.b->sample->Tension, model[b].tension);
        EXPECT_NEAR(r.dt, 0.6, 1e-9); // six ticks apart
        EXPECT_DOUBLE_EQ(r.dStretchMm, (model[b].stretch - model[a].stretch) / 2.0);
        EXPECT_DOUBLE_EQ(r.dTension, model[b].tension - model[a].tension);
        int impulses = 0;
        for (const recording::Sample &s : sweep)
            if (s.column > a && s.column <= b)
                impulses += s.impulses;
        EXPECT_EQ(r.impulses, impulses);
        EXPECT_GT(impulses, 0);
        EXPECT_DOUBLE_EQ(*r.meanFrequency, impulses / 0.6);

        // The box shows the same, with the system's separator.
        const QString separator = QLocale::system().decimalPoint();
        EXPECT_TRUE(window->Mesures->isVisible());
        EXPECT_EQ(window->Mesures->text(3, 1),
                  QString::number(model[a].tension, 'f', 1).replace('.', separator) + QChar(0xa0) +
                      "N");
        EXPECT_EQ(window->Mesures->text(5, 3), QString::number(impulses));

        // Right moves B one tick, beyond the sweep's last tick: "—".
        window->moveActiveCursor(+3);
        EXPECT_EQ(window->cursorColumn(display::Cursor::B), b + 3 * scale.step);
        EXPECT_FALSE(window->readout().b->sample);
        EXPECT_EQ(window->Mesures->text(1, 2), QString::fromUtf8("—"));
        EXPECT_EQ(window->Mesures->text(1, 3), QString::fromUtf8("—"));
        EXPECT_NE(window->Mesures->text(1, 1), QString::fromUtf8("—"));
        window->stop1Click();
    }
}

TEST_F(Measures, TheKeysReachTheCursorsOnlyWhileTheyAreShown) {
    KeyLog log;
    apparatus()->installEventFilter(&log);
    apparatus()->setFocus();
    recordAndPause(20);
    // No cursor: the movie has the arrows and Tab.
    QTest::keyClick(apparatus(), Qt::Key_Right);
    QTest::keyClick(apparatus(), Qt::Key_Tab);
    EXPECT_EQ(log.keys, QList<int>({Qt::Key_Right, Qt::Key_Tab}));
    EXPECT_FALSE(window->cursorColumn(display::Cursor::A));

    click(window->ImageOscilloE, 8 + 8 * 5);
    log.keys.clear();
    apparatus()->setFocus();
    QTest::keyClick(apparatus(), Qt::Key_Left);
    EXPECT_EQ(window->cursorColumn(display::Cursor::A), 8 + 8 * 4);
    QTest::keyClick(apparatus(), Qt::Key_Tab); // B, placed on A's column, becomes active
    EXPECT_EQ(window->activeCursor(), display::Cursor::B);
    QTest::keyClick(apparatus(), Qt::Key_Right);
    QTest::keyClick(apparatus(), Qt::Key_Right);
    EXPECT_EQ(window->cursorColumn(display::Cursor::B), 8 + 8 * 6);
    EXPECT_EQ(window->cursorColumn(display::Cursor::A), 8 + 8 * 4);
    QTest::keyClick(apparatus(), Qt::Key_Tab);
    EXPECT_EQ(window->activeCursor(), display::Cursor::A);
    EXPECT_TRUE(log.keys.isEmpty());

    // Space still pauses and resumes: resuming takes the cursors away, and the movie has
    // its keys back.
    QTest::keyClick(apparatus(), Qt::Key_Space);
    EXPECT_TRUE(window->Sweep.Enregistrement);
    EXPECT_FALSE(window->cursorColumn(display::Cursor::A));
    EXPECT_FALSE(window->Mesures->isVisible());
    QTest::keyClick(apparatus(), Qt::Key_Left);
    EXPECT_EQ(log.keys, QList<int>({Qt::Key_Left}));
}

TEST_F(Measures, ClicksPlaceCursorsOnlyOnTheScreensOfAPausedRecording) {
    window->Demarrer1Click();
    tick(2);
    tick(4);
    click(window->ImageOscilloE, 24); // running: no cursor
    EXPECT_FALSE(window->cursorColumn(display::Cursor::A));
    window->Reprendrelenregistrement1Click();
    QTest::mouseClick(window->ClientArea, Qt::LeftButton, {},
                      window->ImageOscilloE.bottomLeft() + QPoint(30, 1)); // the gap below
    EXPECT_FALSE(window->cursorColumn(display::Cursor::A));
    click(window->ImageOscilloE, 25, Qt::RightButton); // a right click places B
    EXPECT_FALSE(window->cursorColumn(display::Cursor::A));
    EXPECT_EQ(window->cursorColumn(display::Cursor::B), 24);
    // Before the first tick's column, A reads "—".
    click(window->ImageOscilloN, 0);
    EXPECT_EQ(window->cursorColumn(display::Cursor::A), 8);
    EXPECT_FALSE(window->readout().a->sample);
    EXPECT_EQ(window->Mesures->text(2, 1), QString::fromUtf8("—"));
    EXPECT_EQ(window->Mesures->text(6, 3), QString::fromUtf8("—"));

    // After a stop the screens hold no sweep: clicks place nothing.
    window->stop1Click();
    EXPECT_FALSE(window->cursorColumn(display::Cursor::B));
    click(window->ImageOscilloE, 24);
    EXPECT_FALSE(window->cursorColumn(display::Cursor::A));
}

TEST_F(Measures, CursorsGoAwayWhenTheRecordingResumesStopsOrTheScreensAreCleared) {
    const std::pair<const char *, std::function<void()>> events[] = {
        {"resume", [this] { window->Reprendrelenregistrement1Click(); }},
        {"stop", [this] { window->stop1Click(); }},
        {"time scale", [this] { window->Large1Click(); }},
        {"fibre", [this] { window->fibreIaClick(); }},
    };
    for (const auto &[name, event] : events) {
        SCOPED_TRACE(name);
        recordAndPause(10);
        click(window->ImageOscilloT, 40);
        click(window->ImageOscilloT, 56, Qt::RightButton);
        ASSERT_TRUE(window->Mesures->isVisible());
        event();
        EXPECT_FALSE(window->cursorColumn(display::Cursor::A));
        EXPECT_FALSE(window->cursorColumn(display::Cursor::B));
        EXPECT_FALSE(window->Mesures->isVisible());
        // The window shows the pictures alone again.
        for (const auto &[place, picture] : {std::pair{window->ImageOscilloE, &window->Screens.E},
                                             std::pair{window->ImageOscilloT, &window->Screens.T},
                                             std::pair{window->ImageOscilloN, &window->Screens.N}})
            EXPECT_TRUE(sameImage(screensShown(place), picture->image()));
    }
}

TEST_F(Measures, OverlaysNeverTouchThePictures) {
    recordAndPause(30);
    const QImage e = window->Screens.E.image().copy(), t = window->Screens.T.image().copy(),
                 n = window->Screens.N.image().copy();
    window->Garderlatrace1Click();
    click(window->ImageOscilloT, 40);
    click(window->ImageOscilloT, 120, Qt::LeftButton, Qt::ShiftModifier);
    window->moveActiveCursor(-2);
    window->Tampon1Click();
    EXPECT_TRUE(sameImage(window->Screens.E.image(), e));
    EXPECT_TRUE(sameImage(window->Screens.T.image(), t));
    EXPECT_TRUE(sameImage(window->Screens.N.image(), n));

    // On the window: the cursors' lines across the three screens in their colours.
    const display::OverlayColours colours = display::overlayColours(display::Scheme::Black);
    for (const QRect &screen :
         {window->ImageOscilloE, window->ImageOscilloT, window->ImageOscilloN}) {
        const QImage onWindow = screensShown(screen);
        EXPECT_EQ(onWindow.pixel(40, screen.height() - 2) & 0xffffff, colours.cursorA & 0xffffff);
        EXPECT_EQ(onWindow.pixel(104, screen.height() - 2) & 0xffffff, colours.cursorB & 0xffffff);
    }
}

TEST_F(Measures, TheKeptTraceShowsDimmedUnderTheNextSweepsAndFollowsTheTimeScale) {
    recordAndPause(40); // a ramp up to 8 units and down, on 40 ticks
    const QImage keptPicture = window->Screens.E.image().copy();
    window->Garderlatrace1Click();
    window->stop1Click(); // the clearing keeps it
    ASSERT_TRUE(window->Overlay.hasKeptTrace());

    const QRgb dim = display::overlayColours(display::Scheme::Black).kept & 0xffffff;
    auto dimColumns = [&](const QRect &screen) {
        const QImage onWindow = screensShown(screen);
        int first = onWindow.width(), last = -1, count = 0;
        for (int y = 0; y < onWindow.height(); ++y)
            for (int x = 0; x < onWindow.width(); ++x)
                if ((onWindow.pixel(x, y) & 0xffffff) == dim) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    ++count;
                }
        return std::tuple{first, last, count};
    };
    // Where the recorded stretch trace had its pen, the kept trace is now, dimmed.
    const auto [first8, last8, count8] = dimColumns(window->ImageOscilloE);
    EXPECT_GE(first8, 16);
    EXPECT_LE(last8, 8 + 8 * 40);
    EXPECT_GT(count8, 40);
    const QImage onWindow = screensShown(window->ImageOscilloE);
    const QRgb red = qRgb(255, 0, 0) & 0xffffff;
    int matched = 0;
    for (int y = 0; y < keptPicture.height(); ++y)
        for (int x = 24; x < 8 + 8 * 40; ++x)
            if ((keptPicture.pixel(x, y) & 0xffffff) == red &&
                (window->Screens.E.image().pixel(x, y) & 0xffffff) == 0)
                matched += (onWindow.pixel(x, y) & 0xffffff) == dim;
    EXPECT_GT(matched, count8 * 8 / 10);

    // A new sweep draws over it: live pixels stay as the picture has them.
    window->Demarrer1Click();
    for (int k = 0; k < 30; ++k)
        tick(5);
    const QImage live = screensShown(window->ImageOscilloE);
    for (int y = 0; y < live.height(); ++y)
        for (int x = 0; x < live.width(); ++x) {
            const QRgb picture = window->Screens.E.image().pixel(x, y) & 0xffffff;
            if (picture != 0) {
                ASSERT_EQ(live.pixel(x, y) & 0xffffff, picture) << x << "," << y;
            }
        }

    // Twice the time step: twice as wide, cut at the right edge.
    window->tlarge1Click();
    const auto [first16, last16, count16] = dimColumns(window->ImageOscilloE);
    EXPECT_NEAR(last16, std::min(8 + 2 * (last8 - 8), window->ImageOscilloE.width() - 1), 16);
    EXPECT_GT(count16, count8);

    // The white scheme keeps it too; "Effacer la trace" takes it away.
    window->blanc1Click();
    EXPECT_TRUE(window->Overlay.hasKeptTrace());
    const QRgb dimWhite = display::overlayColours(display::Scheme::White).kept & 0xffffff;
    int whiteDim = 0;
    const QImage whiteShown = screensShown(window->ImageOscilloE);
    for (int y = 0; y < whiteShown.height(); ++y)
        for (int x = 0; x < whiteShown.width(); ++x)
            whiteDim += (whiteShown.pixel(x, y) & 0xffffff) == dimWhite;
    EXPECT_GT(whiteDim, 40);
    window->Effacerlatrace1Click();
    EXPECT_FALSE(window->Overlay.hasKeptTrace());
    EXPECT_TRUE(sameImage(screensShown(window->ImageOscilloE), window->Screens.E.image()));
}

TEST_F(Measures, TheControlPanelsMeasuresCommands) {
    recordAndPause(12);
    panel()->send("garder_trace");
    EXPECT_TRUE(window->Overlay.hasKeptTrace());
    panel()->send("effacer_trace");
    EXPECT_FALSE(window->Overlay.hasKeptTrace());
    panel()->send("Garder_trace"); // exact literals only
    EXPECT_FALSE(window->Overlay.hasKeptTrace());
    QStringList asked;
    window->chooseExportFile = [&](const QString &caption, const QString &, const QString &) {
        asked << caption;
        return QString(); // cancelled
    };
    panel()->send("enregistrer_image");
    panel()->send("exporter_csv");
    EXPECT_EQ(asked, QStringList({QString::fromUtf8("Enregistrer l'image des écrans"),
                                  QString::fromUtf8("Exporter l'enregistrement (CSV)")}));
}

} // namespace
