// The real program under a real X server, in a folder of small test movies: what the
// movies print (their console goes to standard error, prefixed with their file names)
// shows what the program did with them.
#include "display/overlay.h"
#include "main_window/layout.h"
#include "main_window/readout_box.h"
#include "recording/readout.h"
#include "recording/readout_text.h"
#include "tp_window/utravauxpratiques.h"
#include "xvfb_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>

namespace {

bool has(const QStringList &lines, const QString &text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.contains(text); });
}

qsizetype indexOf(const QStringList &lines, const QString &text) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

// Without any display the program says so, and how to run it under Xvfb, instead of
// crashing.
TEST(NoDisplay, TheProgramSaysHowToRunItUnderXvfb) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KESTRANE_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(10000));
    const QString said = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(said.contains(QString::fromUtf8("Aucun écran graphique"))) << said.toStdString();
    EXPECT_TRUE(said.contains("xvfb-run")) << said.toStdString();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString(); // one sentence
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            GTEST_FAIL() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
        ASSERT_TRUE(x.started()) << "Xvfb did not start";
    }
    XvfbSession x;
};

TEST_F(EndToEnd, StartsLoadsAndPlaysBothMoviesAndQuitsWithCodeZero) {
    const XvfbSession::Run run = x.runProgram(QStringLiteral(E2E_MOVIES "/start"), 30000);
    const QString output = run.lines.join('\n');
    ASSERT_TRUE(run.finished) << output.toStdString();
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << output.toStdString();
    for (const char *expected :
         {"menu_panel2.qml: charge", "menu_panel2.qml: playing true",
          "kestrane_decerebre.qml: charge", "kestrane_decerebre.qml: playing true",
          "menu_panel2.qml: quitter"})
        EXPECT_TRUE(has(run.lines, expected)) << expected << "\n" << output.toStdString();
    // The model ran: a stretch of 4 held gives tensions from the resting 8 N up.
    EXPECT_TRUE(has(run.lines, "kestrane_decerebre.qml: tension ")) << output.toStdString();
}

TEST_F(EndToEnd, ASessionDrivenByTheControlPanel) {
    const QString shot = QDir::temp().filePath(QStringLiteral("kestrane-e2e-session.png"));
    QFile::remove(shot);
    bool captured = false;
    const XvfbSession::Run run =
        x.runProgram(QStringLiteral(E2E_MOVIES "/session"), 40000, [&](const QString &line) {
            if (line.contains("menu_panel2.qml: envoi #capture"))
                captured = x.screenshot(shot);
        });
    const QString output = run.lines.join('\n');
    ASSERT_TRUE(run.finished) << output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << output.toStdString();

    // The spinal cat's movie was loaded after the animal command, and its tension is
    // exactly twice the stretch of 4.
    const qsizetype spinal = indexOf(run.lines, "kestrane_demedulle.qml: charge");
    ASSERT_GE(spinal, 0) << output.toStdString();
    EXPECT_GT(spinal, indexOf(run.lines, "envoi utiliser_chat_demedulle"));
    EXPECT_TRUE(has(run.lines.mid(spinal), "kestrane_demedulle.qml: tension 8 N"));
    // The presentation was loaded stopped and closed itself; the program went on to quit.
    EXPECT_TRUE(has(run.lines, "kestrane_xp.qml: playing false, fermer_xp"))
        << output.toStdString();
    EXPECT_GT(indexOf(run.lines, "envoi quitter"), indexOf(run.lines, "fermer_xp"));

    // While paused, the screens showed the traces of the decerebrate cat: the red stretch
    // trace, the yellow tension trace and the teal nerve trace, on black screens.
    ASSERT_TRUE(captured);
    QImage screen(shot);
    ASSERT_FALSE(screen.isNull());
    screen = screen.convertToFormat(QImage::Format_RGB32);
    int red = 0, yellow = 0, teal = 0, black = 0;
    const QRect screens(0, 0, screen.width() * 2 / 3 - 2, screen.height() / 2);
    for (int y = screens.top(); y < screens.bottom(); ++y)
        for (int x0 = screens.left(); x0 < screens.right(); ++x0) {
            const QRgb p = screen.pixel(x0, y) & 0xffffff;
            red += p == 0xff0000;
            yellow += p == 0xffff00;
            teal += p == 0x008080;
            black += p == 0;
        }
    EXPECT_GT(black, screens.width() * screens.height() / 2);
    // Graticule dots alone give a few hundred; the traces add more.
    EXPECT_GT(red, 400);
    EXPECT_GT(yellow, 400);
    EXPECT_GT(teal, 200);
}

// The control panel is told the true state after every route: the keys Return, Space, Esc
// and keypad Enter pressed on the real program, and its own commands (fibre, time scale,
// animal, pause after the stop that an animal change makes). The test panel walks a script
// in which each step waits for the state the step before must bring, and reports each
// variable as the program writes it.
TEST_F(EndToEnd, TheControlPanelIsToldTheTrueStateByEveryRoute) {
    const XvfbSession::Run run =
        x.runProgram(QStringLiteral(E2E_MOVIES "/panel_state"), 60000, [&](const QString &line) {
            static const QRegularExpression key(
                QStringLiteral("menu_panel2.qml: etape \\d+ : touche (\\S+)"));
            const QRegularExpressionMatch match = key.match(line);
            if (match.hasMatch()) {
                EXPECT_TRUE(x.waitForFocus(QStringLiteral("Dispositif de Kestrane"), 10000))
                    << "the program's window never took the keyboard focus";
                x.xdotool({"key", match.captured(1)});
            }
        });
    const QString output = run.lines.join('\n');
    ASSERT_TRUE(run.finished) << "the script stalled: a state never came\n" << output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << output.toStdString();
    EXPECT_TRUE(has(run.lines, "etape 12 : quitter")) << output.toStdString();

    // The live discharge, fibre II then Ia, at a stretch held at 4 units.
    const qsizetype fibreIa = indexOf(run.lines, "etape 4 : fibreIa");
    const qsizetype ii = indexOf(run.lines, "menu_panel2.qml: frequence 13");
    const qsizetype ia = indexOf(run.lines, "menu_panel2.qml: frequence 5");
    EXPECT_GE(ii, 0) << output.toStdString();
    EXPECT_LT(ii, fibreIa) << output.toStdString();
    EXPECT_GT(ia, fibreIa) << output.toStdString();
}

// Pixels of one colour in a rectangle of a screenshot.
// The client area's top on a screenshot: the nerve screen's first black row less its
// 1-pixel margin.
int menuBarHeight(const QImage &shot) {
    int menuBar = 0;
    while (menuBar < shot.height() && (shot.pixel(5, menuBar) & 0xffffff) != 0)
        ++menuBar;
    return menuBar - 1;
}

int countColour(const QImage &image, const QRect &area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

// The program as the README starts it, with its own movies: Enter starts a recording, and
// the screens show the muscle at rest; Esc stops, Enter starts again, a click on the
// apparatus's fast ramp stretches the muscle, and the three screens show the stretch, the
// tension and the faster discharge.
TEST_F(EndToEnd, AStretchMadeWithTheMouseShowsOnTheThreeScreens) {
    const QString rest = QDir::temp().filePath(QStringLiteral("kestrane-e2e-rest.png"));
    const QString stretched = QDir::temp().filePath(QStringLiteral("kestrane-e2e-stretched.png"));
    bool shotsTaken = false;
    QRect stretch, tension, nerve;
    auto act = [&] {
        // Start-up: the screens are drawn at the activation, then the movies load.
        if (!x.waitForPixel(QPoint(5, 40), qRgb(0, 0, 0), 30000))
            return;
        QThread::msleep(1500);
        x.xdotool({"key", "Return"});
        QThread::msleep(2500);
        if (!x.screenshot(rest))
            return;
        const QImage first(rest);
        const int menuBar = menuBarHeight(first);
        const QSize screen = first.size();
        const ukestrane::MainLayout layout =
            ukestrane::computeLayout(screen.width(), screen.height() - menuBar, screen.width());
        stretch = layout.ImageOscilloE.translated(0, menuBar);
        tension = layout.ImageOscilloT.translated(0, menuBar);
        nerve = layout.ImageOscilloN.translated(0, menuBar);
        // The apparatus stage (680 x 370) fills Panel1's interior, scaled and centred; its
        // fast ramp button is centred at (339, 313) on the stage.
        const QRect inside = layout.Panel1.translated(0, menuBar).adjusted(1, 1, -1, -1);
        const double scale = std::min(inside.width() / 680.0, inside.height() / 370.0);
        const QPointF origin(inside.x() + (inside.width() - 680 * scale) / 2,
                             inside.y() + (inside.height() - 370 * scale) / 2);
        const QPoint fastRamp = (origin + QPointF(339, 313) * scale).toPoint();

        x.xdotool({"key", "Escape"});
        x.xdotool({"key", "Return"});
        x.xdotool({"mousemove", QString::number(fastRamp.x()), QString::number(fastRamp.y()),
                   "click", "1"});
        QThread::msleep(2500);
        shotsTaken = x.screenshot(stretched);
        x.xdotool({"key", "Escape"});
    };
    std::atomic<bool> finished = false;
    std::unique_ptr<QThread> user(QThread::create([&] {
        act();
        finished = true;
    }));
    user->start();
    const XvfbSession::Run run = x.runProgram(QStringLiteral(KESTRANE_SOURCE_DIR "/movies"), 60000,
                                              {}, [&] { return finished.load(); });
    user->wait();
    ASSERT_TRUE(shotsTaken);
    const QImage before = QImage(rest).convertToFormat(QImage::Format_RGB32);
    const QImage after = QImage(stretched).convertToFormat(QImage::Format_RGB32);

    // Stretch: above the zero line. Tension: above the 20 N row (at rest it stays near
    // 8 N). Nerve: the II fibre fires about four times faster at 4 mm than at rest.
    const QRect aboveZero(stretch.left() + 16, stretch.top() + 16, stretch.width() - 16,
                          stretch.height() * 3 / 4 - 18);
    const QRect above20N(tension.left() + 16, tension.top() + 16, tension.width() - 16,
                         tension.height() * 3 / 4 - tension.height() / 5 - 18);
    const QRect spikes = nerve.adjusted(16, 20, 0, -20);
    EXPECT_GT(countColour(after, aboveZero, 0xff0000),
              countColour(before, aboveZero, 0xff0000) + 60);
    EXPECT_GT(countColour(after, above20N, 0xffff00), countColour(before, above20N, 0xffff00) + 60);
    EXPECT_GT(countColour(after, spikes, 0x008080), 2 * countColour(before, spikes, 0x008080));
    EXPECT_FALSE(has(run.lines, "Film introuvable")) << run.lines.join('\n').toStdString();
}

} // namespace

// A hostile apparatus from elsewhere, under a real X server: its window never reaches the
// screen, its endless loops do not hold the program, and the program quits within 2 s of
// the control panel's "quitter".
TEST_F(EndToEnd, AHostileApparatusNeitherShowsAWindowNorHoldsTheProgram) {
    bool windowSought = false, windowFound = false, mainWindowFound = false;
    QElapsedTimer sinceQuit;
    qint64 quitToEnd = -1;
    const XvfbSession::Run run =
        x.runProgram(QStringLiteral(E2E_MOVIES "/hostile"), 60000, [&](const QString &line) {
            if (line.contains("fenêtre montrée true") && !windowSought) {
                windowSought = true;
                mainWindowFound = x.xdotool({"search", "--name", "Dispositif de Kestrane"});
                windowFound = x.xdotool({"search", "--name", "Fenêtre du film hostile"});
            }
            if (line.contains("menu_panel2.qml: quitter"))
                sinceQuit.start();
        });
    if (sinceQuit.isValid())
        quitToEnd = sinceQuit.elapsed();
    const QString output = run.lines.join('\n');
    ASSERT_TRUE(run.finished) << output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << output.toStdString();
    ASSERT_TRUE(windowSought) << output.toStdString();
    EXPECT_TRUE(mainWindowFound) << "the search finds the program's own window";
    EXPECT_FALSE(windowFound);
    ASSERT_GE(quitToEnd, 0) << output.toStdString();
    EXPECT_LT(quitToEnd, 2000) << output.toStdString();
    EXPECT_TRUE(has(run.lines, "Script de film interrompu")) << output.toStdString();
}
namespace {

// Rows of an exported table (the byte-order mark and the header row left out), each split
// at ";".
QList<QStringList> tableRows(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    QList<QStringList> rows;
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows << lines[i].split(';');
    return rows;
}

// Pixels whose colours differ (alpha left out); -1 for images of different sizes.
int differingPixels(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
    return differing;
}

// The last sweep of an exported table: the rows after the last fall of the column.
std::vector<recording::Sample> lastSweep(const QList<QStringList> &rows) {
    std::vector<recording::Sample> sweep;
    for (const QStringList &row : rows) {
        if (row.size() < 10)
            return {};
        recording::Sample s;
        s.tick = qRound(row[0].toDouble() * 10);
        s.column = row[1].toInt();
        s.Etirement = qRound(row[2].toDouble() * 2);
        s.Tension = row[3].toDouble();
        s.impulses = row[4].toInt();
        s.NombreImpulsions = row[5].toInt();
        s.PasTemporel = static_cast<int8_t>(row[8].toInt());
        if (!sweep.empty() && s.column <= sweep.back().column)
            sweep.clear();
        sweep.push_back(s);
    }
    return sweep;
}

// The measures through the real program: record a stretch, pause, place A with a click on
// the stretch screen and B with Shift+click on the nerve screen, export the table (Ctrl+E)
// and the image (Ctrl+S) through the save dialog. The screenshot shows both cursors across
// the three screens and the read-out box beside them, whose values are those of the
// exported table at the cursors' columns; the exported image's screens are the screenshot's.
TEST_F(EndToEnd, MeasuresOnAPausedRecordingAndTheirExports) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());

    const QString shot = out.filePath(QStringLiteral("mesure.png"));
    const QString csv = out.filePath(QStringLiteral("mesures.csv"));
    const QString png = out.filePath(QStringLiteral("ecrans.png"));
    bool shotTaken = false;
    int menuBar = 0;
    ukestrane::MainLayout layout;
    constexpr int ColumnA = 8 + 8 * 1, ColumnB = 8 + 8 * 26; // before and after the ramp
    auto act = [&] {
        if (!x.waitForPixel(QPoint(5, 40), qRgb(0, 0, 0), 30000))
            return;
        QThread::msleep(1500);
        x.xdotool({"key", "Return"});
        QThread::msleep(300);
        QImage first;
        const QString probe = out.filePath(QStringLiteral("debut.png"));
        if (!x.screenshot(probe) || !first.load(probe))
            return;
        menuBar = menuBarHeight(first);
        layout = ukestrane::computeLayout(first.width(), first.height() - menuBar, first.width());
        const QRect inside = layout.Panel1.translated(0, menuBar).adjusted(1, 1, -1, -1);
        const double scale = std::min(inside.width() / 680.0, inside.height() / 370.0);
        const QPointF origin(inside.x() + (inside.width() - 680 * scale) / 2,
                             inside.y() + (inside.height() - 370 * scale) / 2);
        const QPoint fastRamp = (origin + QPointF(339, 313) * scale).toPoint();
        x.xdotool({"mousemove", QString::number(fastRamp.x()), QString::number(fastRamp.y()),
                   "click", "1"});
        // The sweep has passed B's column once the stretch trace shows beyond it.
        const QRect e = layout.ImageOscilloE.translated(0, menuBar);
        const QRect n = layout.ImageOscilloN.translated(0, menuBar);
        const QRect beyondB(e.left() + ColumnB + 4, e.top() + 22, 1, e.height() * 3 / 4 - 24);
        const QString progress = out.filePath(QStringLiteral("balayage.png"));
        for (int wait = 0; wait < 100; ++wait) {
            QImage now;
            if (x.screenshot(progress) && now.load(progress) &&
                countColour(now.convertToFormat(QImage::Format_RGB32), beyondB, 0xff0000) > 0)
                break;
            QThread::msleep(200);
        }
        x.xdotool({"key", "space"});
        x.xdotool({"mousemove", QString::number(e.left() + ColumnA),
                   QString::number(e.center().y()), "click", "1"});
        x.xdotool({"mousemove", QString::number(n.left() + ColumnB),
                   QString::number(n.center().y()), "keydown", "shift", "click", "1", "keyup",
                   "shift"});
        const display::OverlayColours colours = display::overlayColours(display::Scheme::Black);
        if (!x.waitForPixel(QPoint(e.left() + ColumnB, e.bottom()), colours.cursorB, 20000))
            return;
        shotTaken = x.screenshot(shot);
        for (const auto &[keys, path, title] : {std::tuple{"ctrl+e", csv, "Exporter l"},
                                                std::tuple{"ctrl+s", png, "Enregistrer l"}}) {
            x.xdotool({"key", keys});
            // The dialog opens with the proposed name selected.
            x.xdotool({"search", "--sync", "--onlyvisible", "--name", title});
            QThread::msleep(300);
            x.xdotool({"key", "ctrl+a"});
            x.xdotool({"type", "--delay", "20", path});
            x.xdotool({"key", "Return"});
            for (int wait = 0; wait < 50 && !QFile::exists(path); ++wait)
                QThread::msleep(200);
        }
        x.xdotool({"key", "Escape"});
    };
    std::atomic<bool> finished = false;
    std::unique_ptr<QThread> user(QThread::create([&] {
        act();
        finished = true;
    }));
    user->start();
    const XvfbSession::Run run = x.runProgram(QStringLiteral(KESTRANE_SOURCE_DIR "/movies"), 90000,
                                              {}, [&] { return finished.load(); });
    user->wait();
    ASSERT_TRUE(shotTaken) << run.lines.join('\n').toStdString();
    const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const QRect e = layout.ImageOscilloE.translated(0, menuBar);
    const QRect t = layout.ImageOscilloT.translated(0, menuBar);
    const QRect n = layout.ImageOscilloN.translated(0, menuBar);

    // Both cursors across the three screens, in their colours.
    const display::OverlayColours colours = display::overlayColours(display::Scheme::Black);
    for (const QRect &place : {e, t, n}) {
        EXPECT_EQ(countColour(screen, QRect(place.left() + ColumnA, place.top(), 1, place.height()),
                              colours.cursorA),
                  place.height());
        EXPECT_EQ(countColour(screen, QRect(place.left() + ColumnB, place.top(), 1, place.height()),
                              colours.cursorB),
                  place.height());
    }

    // The table: the sweep on the screens reaches both columns.
    const std::vector<recording::Sample> sweep = lastSweep(tableRows(csv));
    ASSERT_FALSE(sweep.empty()) << "no table at " << csv.toStdString();
    const recording::Readout readout = recording::readCursors(sweep, ColumnA, ColumnB);
    ASSERT_TRUE(readout.between);
    EXPECT_GT(readout.b->sample->stretchMm(), readout.a->sample->stretchMm());

    // The read-out box on the screenshot shows what the table reads at those columns: the
    // box drawn here from the table matches it.
    ReadoutBox box;
    box.showReadout(
        recording::readoutTable(readout, QLocale::system().decimalPoint().toStdString()),
        display::Scheme::Black);
    box.placeIn(layout.Panel1.translated(0, menuBar));
    const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage onScreen = screen.copy(box.geometry());
    ASSERT_EQ(onScreen.size(), drawn.size());
    EXPECT_LT(differingPixels(drawn, onScreen), drawn.width() * drawn.height() / 50);

    // The exported image: the screens as the screenshot shows them, a caption under them.
    QImage image(png);
    ASSERT_FALSE(image.isNull()) << "no image at " << png.toStdString();
    image = image.convertToFormat(QImage::Format_RGB32);
    const QRect screens = n.united(t).united(e);
    EXPECT_EQ(
        differingPixels(image.copy(QRect(QPoint(0, 0), screens.size())), screen.copy(screens)), 0);
    EXPECT_GT(image.height(), screens.height() + 10);
}

} // namespace

namespace {

// The centre of a control of a movie on the movie's stage, and the stage's size.
struct StagePoint {
    QPointF onStage;
    QSizeF stage;

    // In screen pixels: the stage fills the interior of `panel`, scaled to fit and centred.
    QPoint on(const QRect &panel) const {
        const QRect inside = panel.adjusted(1, 1, -1, -1);
        const double scale =
            std::min(inside.width() / stage.width(), inside.height() / stage.height());
        const QPointF origin(inside.x() + (inside.width() - stage.width() * scale) / 2,
                             inside.y() + (inside.height() - stage.height() * scale) / 2);
        return (origin + onStage * scale).toPoint();
    }
};

std::optional<StagePoint> movieControl(const QString &movie, const QString &objectName) {
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(QStringLiteral(KESTRANE_SOURCE_DIR "/movies/") + movie));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view) || !view.rootObject())
        return std::nullopt;
    auto *item = view.rootObject()->findChild<QQuickItem *>(objectName);
    if (!item)
        return std::nullopt;
    QCoreApplication::processEvents();
    return StagePoint{item->mapToScene(QPointF(item->width() / 2, item->height() / 2)),
                      QSizeF(view.rootObject()->width(), view.rootObject()->height())};
}

bool click(XvfbSession &x, QPoint at) {
    return x.xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

} // namespace

// An exercise done from the set-up to an accepted answer: a recording started (Entrée), a
// fast stretch on the apparatus made with the mouse and held three seconds, the recording
// paused (Espace), cursor A placed with the mouse on the tension's plateau, the "Travaux
// pratiques" window opened (Ctrl+Maj+T), the exercise chosen, the answer taken from the
// cursor and checked with the mouse: the verdict shows on its green background. The
// control panel scrolls, so its buttons are not clicked here; its commands have tests of
// their own.
TEST_F(EndToEnd, AnExerciseDoneWithTheMouseIsAccepted) {
    const QString shot = QDir::temp().filePath(QStringLiteral("kestrane-e2e-tp.png"));
    // Where the exercise window's controls fall: the same window, off screen, at its size.
    QTemporaryDir noFile;
    TFormTravauxPratiques offscreen(noFile.path(), {});
    offscreen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&offscreen));
    int row = -1;
    for (size_t i = 0; i < offscreen.exercises().size(); ++i)
        if (offscreen.exercises()[i].id == "reflexe_decerebre")
            row = int(i);
    ASSERT_GE(row, 0);
    const QPoint listRow = offscreen.ListeExercices->viewport()->mapTo(
        &offscreen,
        offscreen.ListeExercices->visualItemRect(offscreen.ListeExercices->item(row)).center());
    const QPoint fromCursors =
        offscreen.BoutonCurseurs->mapTo(&offscreen, offscreen.BoutonCurseurs->rect().center());
    const QPoint check =
        offscreen.BoutonVerifier->mapTo(&offscreen, offscreen.BoutonVerifier->rect().center());
    const QRect verdict(offscreen.Verdict->mapTo(&offscreen, QPoint(0, 0)),
                        offscreen.Verdict->size());
    const QSize windowSize = offscreen.size();
    offscreen.close();
    const auto fastRamp =
        movieControl(QStringLiteral("kestrane_decerebre.qml"), "boutonEtirerVite");
    ASSERT_TRUE(fastRamp);

    bool shotTaken = false;
    QRect tpWindow;
    auto act = [&] {
        if (!x.waitForPixel(QPoint(5, 40), qRgb(0, 0, 0), 30000))
            return;
        QThread::msleep(1500);
        if (!x.screenshot(shot))
            return;
        const QImage first(shot);
        const int menuBar = menuBarHeight(first);
        const QSize screen = first.size();
        const ukestrane::MainLayout layout =
            ukestrane::computeLayout(screen.width(), screen.height() - menuBar, screen.width());
        const QRect tension = layout.ImageOscilloT.translated(0, menuBar);
        const QRect apparatus = layout.Panel1.translated(0, menuBar);

        x.xdotool({"key", "Return"});
        QThread::msleep(1500);
        click(x, fastRamp->on(apparatus));
        QThread::msleep(4000);
        x.xdotool({"key", "space"});
        QThread::msleep(500);
        // Cursor A one tick before the last point of the sweep: the right end of the stretch
        // trace (red), held at 4 mm, a quarter of the stretch screen's height from its top.
        if (!x.screenshot(shot))
            return;
        const QImage paused(shot);
        const QRect stretch = layout.ImageOscilloE.translated(0, menuBar);
        const int held = stretch.top() + stretch.height() / 4;
        int last = -1, run = 0;
        for (int px = stretch.left(); px <= stretch.right(); ++px) {
            run = (paused.pixel(px, held) & 0xffffff) == 0xff0000 ? run + 1 : 0;
            if (run >= 20)
                last = px;
        }
        if (last < 0)
            return;
        click(x, QPoint(last - 8, tension.center().y()));
        QThread::msleep(500);

        x.xdotool({"key", "ctrl+shift+t"});
        QThread::msleep(1500);
        // The window sits in the bottom right corner of the screen.
        tpWindow = QRect(QPoint(screen.width() - 1 - windowSize.width(),
                                screen.height() - 1 - windowSize.height()),
                         windowSize);
        click(x, tpWindow.topLeft() + listRow);
        QThread::msleep(500);
        click(x, tpWindow.topLeft() + fromCursors);
        QThread::msleep(500);
        click(x, tpWindow.topLeft() + check);
        QThread::msleep(1000);
        shotTaken = x.screenshot(shot);
    };
    std::atomic<bool> finished = false;
    std::unique_ptr<QThread> user(QThread::create([&] {
        act();
        finished = true;
    }));
    user->start();
    const XvfbSession::Run run = x.runProgram(QStringLiteral(KESTRANE_SOURCE_DIR "/movies"), 90000,
                                              {}, [&] { return finished.load(); });
    user->wait();
    ASSERT_TRUE(shotTaken) << run.lines.join('\n').toStdString();
    const QImage after = QImage(shot).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(countColour(after, verdict.translated(tpWindow.topLeft()), 0xd5f5e3), 200)
        << "the accepted verdict's green background; see " << shot.toStdString();
}
