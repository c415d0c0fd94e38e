// The command event, focus, and a new movie replacing the old.
#include "tests/movie_host/movie_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

using movie_host::MovieControl;

// Sends "pret" when it completes, and "startrecord" with "avec " plus the new value each time
// declencheur changes, so a test can raise a command through SetVariable.
const QByteArray commandMovie = R"(import QtQuick
Item {
    width: 200; height: 100
    signal fscommand(string command, string args)
    property string declencheur
    onDeclencheurChanged: fscommand("startrecord", "avec " + declencheur)
    Component.onCompleted: fscommand("pret", "")
}
)";

class CommandsTest : public MovieTest {};

TEST_F(CommandsTest, EachCommandIsRaisedAtOnceOnTheUserInterfaceThread) {
    QSignalSpy spy(control_.get(), &MovieControl::FSCommand);
    QThread *thread = nullptr;
    // Records which thread runs the slot, to compare it at the end with the application's main
    // thread.
    QObject::connect(control_.get(), &MovieControl::FSCommand,
                     [&] { thread = QThread::currentThread(); });

    loadMovie(QStringLiteral("commandes.qml"), commandMovie);
    ASSERT_EQ(spy.count(), 1); // sent while the movie completes: already connected
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("pret"));

    control_->SetVariable(QStringLiteral("declencheur"), QStringLiteral("x"));
    ASSERT_EQ(spy.count(), 2); // no event loop in between
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("startrecord"));
    EXPECT_EQ(spy.at(1).at(1).toString(), QStringLiteral("avec x"));
    EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

// The movie's fscommand takes one argument instead of two, so the control emits nothing and
// reports no error for it either.
TEST_F(CommandsTest, AFscommandOfAnotherShapeSendsNothing) {
    QSignalSpy spy(control_.get(), &MovieControl::FSCommand);
    loadMovie(QStringLiteral("autre.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    signal fscommand(string command)
    Component.onCompleted: fscommand("pret")
}
)");
    EXPECT_EQ(control_->errorText(), QString());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(CommandsTest, ANewMovieReplacesTheOldOneWhoseCommandsNoLongerArrive) {
    loadMovie(QStringLiteral("bavard.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    signal fscommand(string command, string args)
    Timer { interval: 5; repeat: true; running: true; onTriggered: fscommand("ancien", "") }
}
)");
    QSignalSpy spy(control_.get(), &MovieControl::FSCommand);
    // Waits until the old movie's repeating timer has delivered a command, so it is known to be
    // running when it gets replaced.
    ASSERT_TRUE(spy.wait(2000));
    QPointer<QQuickItem> old = control_->movieRoot();

    loadMovie(QStringLiteral("commandes.qml"), commandMovie);
    // Clearing after the load drops whatever the old movie sent before it went. The 100 ms wait
    // gives its 5 ms timer about twenty chances to send more, and the single command counted below
    // shows that none arrived.
    spy.clear();
    QTest::qWait(100);
    control_->SetVariable(QStringLiteral("declencheur"), QStringLiteral("y"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("startrecord"));
    EXPECT_TRUE(old.isNull()); // destroyed once the event loop came back
}

TEST_F(CommandsTest, AMovieCanBeReplacedFromInsideItsOwnCommand) {
    // As the schema window does on "showphoto": the handler loads the next movie while the
    // old one is still running the script that sent the command.
    write(QStringLiteral("film/photo.qml"), commandMovie);
    QStringList received;
    // Loads photo.qml from inside the handler of the first command, while schema.qml's onVaChanged
    // is still running the script that sent it.
    QObject::connect(control_.get(), &MovieControl::FSCommand, [&](const QString &command) {
        received << command;
        if (command == QLatin1String("showphoto"))
            control_->setMovie(path(QStringLiteral("film/photo.qml")));
    });
    loadMovie(QStringLiteral("schema.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    signal fscommand(string command, string args)
    property string va
    onVaChanged: { fscommand("showphoto", ""); fscommand("apres", ""); }
}
)");
    control_->SetVariable(QStringLiteral("va"), QStringLiteral("1"));
    EXPECT_EQ(received, QStringList({"showphoto", "pret"})); // "apres" was cut off
    EXPECT_EQ(control_->Movie(), path(QStringLiteral("film/photo.qml")));
    // Gives the event loop a turn before driving the new movie, whose own onDeclencheurChanged
    // must then answer.
    QTest::qWait(50);
    control_->SetVariable(QStringLiteral("declencheur"), QStringLiteral("z"));
    EXPECT_EQ(received.last(), QStringLiteral("startrecord"));
}

TEST_F(CommandsTest, SettingTheSamePathAgainRestartsTheMovie) {
    loadMovie(QStringLiteral("compteur.qml"),
              "import QtQuick\nItem { width: 10; height: 10; property int compte: 0 }\n");
    QPointer<QQuickItem> first = control_->movieRoot();
    control_->SetVariable(QStringLiteral("compte"), QStringLiteral("5"));
    // The same path is loaded again. The old root is gone and compte is back to its declared 0,
    // not the 5 written before, so the movie was created anew rather than kept.
    load(QStringLiteral("film/compteur.qml"));
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(control_->movieRoot(), nullptr);
    EXPECT_EQ(control_->GetVariable(QStringLiteral("compte")), QStringLiteral("0"));
}

TEST_F(CommandsTest, TheControlTakesTheKeyboardFocusForItsMovie) {
    loadMovie(QStringLiteral("clavier.qml"), R"(import QtQuick
Item {
    width: 200; height: 100
    property int touche: 0
    Keys.onPressed: (event) => { touche = event.key }
}
)");
    control_->activateWindow();
    // Focus and key delivery are checked only once the control's window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(control_.get()));
    control_->takeFocus();
    EXPECT_TRUE(control_->view()->hasFocus());
    EXPECT_TRUE(control_->movieRoot()->hasActiveFocus());
    QTest::keyClick(control_->view(), Qt::Key_A);
    // The movie stores the Qt key code, so the expected text is the number of Qt::Key_A.
    EXPECT_EQ(control_->GetVariable(QStringLiteral("touche")), QString::number(Qt::Key_A));
}

// Here the root has no key handler: the key must reach the inner item that asked for focus, so
// takeFocus must not move focus off it onto the root.
TEST_F(CommandsTest, AFocusItemOfTheMovieKeepsItsFocus) {
    loadMovie(QStringLiteral("interieur.qml"), R"(import QtQuick
Item {
    width: 200; height: 100
    property int touche: 0
    Item { id: champ; objectName: "champ"; focus: true; Keys.onPressed: (e) => { touche = e.key } }
}
)");
    control_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(control_.get()));
    control_->takeFocus();
    QTest::keyClick(control_->view(), Qt::Key_B);
    EXPECT_EQ(control_->GetVariable(QStringLiteral("touche")), QString::number(Qt::Key_B));
}

} // namespace
