// A movie from elsewhere plays in a movie process under the same contract as in the
// program's process: variables, Play and Stop, commands, console, the stage, frames and
// input.
#include "movie_host/frame_view.h"
#include "tests/movie_host/confined_fixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <unistd.h>

namespace {

class ConfinedMovie : public ConfinedMovieTest {};

TEST_F(ConfinedMovie, VariablesPlayStopAndCommandsTravelAsInTheProgramsProcess) {
    QSignalSpy commands(control_.get(), &movie_host::MovieControl::FSCommand);
    loadMovie(QStringLiteral("appareil.qml"), R"(import QtQuick
Rectangle {
    width: 200; height: 100
    property bool playing: false
    property real etirement: 3.5
    property string tension: ""
    property int compte: 0
    signal fscommand(string command, string args)
    onTensionChanged: fscommand("recu", tension)
}
)");
    // A process id of zero would mean there is no movie process, and the comparison with getpid
    // shows the movie does not run in the test's own process.
    EXPECT_NE(process()->processId(), 0);
    EXPECT_NE(process()->processId(), qint64(getpid()));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("etirement")), QStringLiteral("3.5"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("absente")), QString());
    control_->SetVariable(QStringLiteral("tension"), QStringLiteral("12,5 N"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("tension")), QStringLiteral("12,5 N"));
    // Text that is not a number leaves the int property at 0, and writing a variable the movie
    // lacks creates nothing.
    control_->SetVariable(QStringLiteral("compte"), QStringLiteral("pas un nombre"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("compte")), QStringLiteral("0"));
    control_->SetVariable(QStringLiteral("absente"), QStringLiteral("1"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("absente")), QString());

    // Play and Stop show through the movie's playing property.
    control_->Play();
    EXPECT_EQ(control_->GetVariable(QStringLiteral("playing")), QStringLiteral("true"));
    control_->Stop();
    EXPECT_EQ(control_->GetVariable(QStringLiteral("playing")), QStringLiteral("false"));

    // The command raised by onTensionChanged crosses from the movie process asynchronously, so it
    // is waited for rather than expected at once.
    ASSERT_TRUE(waitUntil([&] { return commands.count() >= 1; }));
    EXPECT_EQ(commands.first().at(0).toString(), QStringLiteral("recu"));
    EXPECT_EQ(commands.first().at(1).toString(), QStringLiteral("12,5 N"));
}

TEST_F(ConfinedMovie, ConsoleOutputReachesStandardErrorAfterTheFileName) {
    StderrCapture capture; // before the movie process starts: it shares standard error
    loadMovie(QStringLiteral("bavard.qml"), R"(import QtQuick
Item { width: 10; height: 10; Component.onCompleted: console.log("bonjour d'ailleurs") }
)");
    EXPECT_TRUE(waitUntil([&] {
        return capture.text().contains(QStringLiteral("bavard.qml: bonjour d'ailleurs"));
    })) << capture.text().toStdString();
}

TEST_F(ConfinedMovie, AMovieThatCannotBePlayedSaysWhyInItsPanel) {
    StderrCapture capture;
    // The missing value after height: makes the file fail to parse. Reads then come back empty
    // instead of throwing, and the reason is printed on standard error.
    loadMovie(QStringLiteral("casse.qml"), "import QtQuick\nItem { width: 10; height: }\n");
    EXPECT_EQ(control_->GetVariable(QStringLiteral("width")), QString());
    EXPECT_TRUE(waitUntil([&] {
        return capture.text().contains(QStringLiteral("Erreur dans le film"));
    })) << capture.text().toStdString();
}

TEST_F(ConfinedMovie, TheFramesShowTheStageScaledAndCentredInThePanel) {
    // A stage of 200 × 100 in a panel of 400 × 400: twice its size, centred, with bands
    // above and below.
    loadMovie(QStringLiteral("scene.qml"), R"(import QtQuick
Item {
    width: 200; height: 100
    Rectangle { anchors.fill: parent; color: "#ff0000" }
    Rectangle { x: 0; y: 0; width: 20; height: 20; color: "#0000ff" }
}
)");
    const movie_host::FrameView *view = process()->view();
    auto pixel = [&](int x, int y) {
        const QImage &frame = view->frame();
        // Only the colour bits are compared. A point outside the frame yields 0x123456, a colour
        // the scene never draws.
        return frame.valid(x, y) ? frame.pixel(x, y) & 0xffffff : 0x123456u;
    };
    // The first frame may arrive late, so the test waits for the stage's centre to turn red before
    // checking anything else.
    ASSERT_TRUE(waitUntil([&] { return pixel(200, 200) == 0xff0000; }));
    EXPECT_EQ(pixel(200, 50), 0xffffffu); // the band above the stage
    EXPECT_EQ(pixel(20, 120), 0x0000ffu); // the stage's corner, scaled by 2 from y = 100
    // At x = 60 the stage's x is 30, beyond the 20-pixel blue square.
    EXPECT_EQ(pixel(60, 120), 0xff0000u);
    EXPECT_EQ(pixel(200, 350), 0xffffffu); // and below it

    // The panel widens: the movie process draws at the new size, the stage scaled by 4.
    control_->resize(800, 400);
    // The frame's width shows that the movie process has drawn at the new size. At ×4 the stage
    // fills all of 800 × 400 with no bands. So (70, 70) maps to stage point (17.5, 17.5) inside
    // the blue square, and (90, 70) maps to (22.5, 17.5) outside it.
    ASSERT_TRUE(waitUntil([&] { return view->frame().width() == 800; }));
    EXPECT_TRUE(waitUntil([&] { return pixel(70, 70) == 0x0000ff; }));
    EXPECT_EQ(pixel(90, 70), 0xff0000u);
}

TEST_F(ConfinedMovie, MouseWheelKeysAndFocusReachTheMovie) {
    loadMovie(QStringLiteral("entrees.qml"), R"(import QtQuick
Rectangle {
    width: 400; height: 400
    color: "white"
    property int clics: 0
    property string ou: ""
    property int roue: 0
    property string touches: ""
    property bool focalise: activeFocus
    focus: true
    Keys.onPressed: function(event) { touches += event.text }
    MouseArea {
        anchors.fill: parent
        onClicked: function(mouse) { clics += 1; ou = mouse.x + "," + mouse.y }
        onWheel: function(wheel) { roue += wheel.angleDelta.y }
    }
}
)");
    QWidget *view = process()->view();
    control_->takeFocus();
    // focalise mirrors the root's activeFocus, so the focus given by takeFocus becomes visible
    // inside the movie process.
    EXPECT_TRUE(waitUntil([&] { return control_->GetVariable("focalise") == "true"; }));

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 60));
    EXPECT_TRUE(waitUntil([&] { return control_->GetVariable("clics") == "1"; }));
    // Here the stage is 400 × 400 in a 400 × 400 panel, scale 1, so the click's position reaches
    // the movie unchanged.
    EXPECT_EQ(control_->GetVariable("ou"), QStringLiteral("300,60"));
    // A vertical wheel step of 120 eighths of a degree, sent straight to the frame view, must
    // arrive as an angleDelta.y of 120.
    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_TRUE(waitUntil([&] { return control_->GetVariable("roue") == "120"; }));
    // Each of the four key clicks appends its text, so the movie rebuilds the whole word.
    QTest::keyClicks(view, QStringLiteral("chat"));
    EXPECT_TRUE(waitUntil([&] { return control_->GetVariable("touches") == "chat"; }));
}

} // namespace
