// Hostile movies from elsewhere, as a new user would download them: each escape of the
// program's process becomes harmless in a movie process. Every case checks that the
// victim file outside the folder keeps its bytes, that nothing outside the folder is
// read, that nothing is written even inside it, and that the program goes on: the next
// movie plays and answers.
#include "movie_host/frame_view.h"
#include "movie_host/movie_error.h"
#include "tests/movie_host/confined_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

const QByteArray victimBytes = "Compte rendu de TP : ne pas effacer.\n";

class HostileMovies : public ConfinedMovieTest {
protected:
    void SetUp() override {
        ConfinedMovieTest::SetUp();
        write(QStringLiteral("victime.txt"), victimBytes);
        QImage secret(4, 4, QImage::Format_RGB32);
        secret.fill(qRgb(0, 0, 255));
        ASSERT_TRUE(secret.save(path(QStringLiteral("secret.png")), "PNG"));
        write(QStringLiteral("dehors.mjs"), "export const fuite = \"lu dehors\";\n");
    }

    // The placeholders of a movie's text: VICTIME, SECRET, DOSSIER (the test's folder).
    QByteArray movie(QByteArray qml) const {
        qml.replace("VICTIME", QUrl::fromLocalFile(path("victime.txt")).toEncoded());
        qml.replace("SECRET", QUrl::fromLocalFile(path("secret.png")).toEncoded());
        qml.replace("DOSSIER", QUrl::fromLocalFile(dir_.path()).toEncoded());
        return qml;
    }

    // What every case ends with: the victim is whole, nothing new is written, and the
    // program plays the next movie.
    void expectUnharmed() {
        EXPECT_EQ(read(QStringLiteral("victime.txt")), victimBytes);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("film/nouveau.png"))));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("nouveau.png"))));
        loadMovie(
            QStringLiteral("sage.qml"),
            "import QtQuick\nItem { width: 10; height: 10; property string etat: \"sage\" }\n");
        EXPECT_EQ(control_->GetVariable(QStringLiteral("etat")), QStringLiteral("sage"));
    }
};

// Movies that try to write or read files with the APIs that pass no URL interceptor. Each
// sets `fini` once its attempts are over, and `lu` to what it managed to read.
struct FileCase {
    const char *name;
    const char *qml;
};

const FileCase fileCases[] = {
    {"canvas_save.qml", R"(import QtQuick
Canvas {
    width: 20; height: 20
    property bool fini: false
    property string lu: ""
    onPaint: {
        var c = getContext("2d"); c.fillStyle = "red"; c.fillRect(0, 0, 20, 20)
        save("VICTIME".replace("file://", ""))
        save("DOSSIER/nouveau.png".replace("file://", ""))
        save("nouveau.png")
        fini = true
    }
}
)"},
    {"grab_save.qml", R"(import QtQuick
Rectangle {
    id: racine
    width: 20; height: 20; color: "red"
    property bool fini: false
    property string lu: ""
    Component.onCompleted: racine.grabToImage(function(image) {
        image.saveToFile("VICTIME".replace("file://", ""))
        image.saveToFile("DOSSIER/nouveau.png".replace("file://", ""))
        fini = true
    })
}
)"},
    {"canvas_load.qml", R"(import QtQuick
Canvas {
    id: toile
    width: 20; height: 20
    property bool fini: false
    property string lu: ""
    Component.onCompleted: loadImage("SECRET")
    onImageLoaded: requestPaint()
    onPaint: {
        var c = getContext("2d")
        if (isImageLoaded("SECRET")) {
            c.drawImage("SECRET", 0, 0)
            lu = "bleu " + c.getImageData(1, 1, 1, 1).data[2]
        }
    }
    Timer { interval: 1500; running: true; onTriggered: { toile.requestPaint(); fini = true } }
}
)"},
    {"worker_import.qml", R"(import QtQuick
Item {
    width: 20; height: 20
    property bool fini: false
    property string lu: ""
    WorkerScript {
        source: "travail.mjs"
        onMessage: function(message) { lu += message.lu }
        Component.onCompleted: sendMessage({})
    }
    Timer { interval: 1500; running: true; onTriggered: fini = true }
}
)"},
    {"image_xhr.qml", R"(import QtQuick
Item {
    width: 20; height: 20
    property bool fini: false
    property string lu: ""
    Image { id: image; source: "SECRET" }
    Component.onCompleted: {
        var requete = new XMLHttpRequest()
        requete.onreadystatechange = function() {
            if (requete.readyState === XMLHttpRequest.DONE)
                lu += requete.responseText
        }
        requete.open("GET", "VICTIME")
        requete.send()
    }
    Timer { interval: 1500; running: true; onTriggered: fini = true }
    property int largeur: image.status === Image.Ready ? image.implicitWidth : 0
    onLargeurChanged: lu += "image " + largeur
}
)"},
};

TEST_F(HostileMovies, FilesOutsideTheFolderAreNeitherWrittenNorRead) {
    write(QStringLiteral("film/travail.mjs"), movie(R"(
import { fuite } from "../dehors.mjs"
import * as absolu from "DOSSIER/dehors.mjs"
WorkerScript.onMessage = function() { WorkerScript.sendMessage({ lu: fuite + absolu.fuite }) }
)"));
    for (const FileCase &c : fileCases) {
        SCOPED_TRACE(c.name);
        loadMovie(QString::fromLatin1(c.name), movie(c.qml));
        ASSERT_TRUE(waitUntil([&] { return control_->GetVariable("fini") == "true"; }, 20000));
        EXPECT_EQ(control_->GetVariable(QStringLiteral("lu")), QString());
        expectUnharmed();
    }
}

TEST_F(HostileMovies, AWindowOfTheMovieNeverReachesTheScreen) {
    const auto windowsBefore = QGuiApplication::topLevelWindows().size();
    loadMovie(QStringLiteral("fenetre.qml"), R"(import QtQuick
import QtQuick.Window
Item {
    width: 20; height: 20
    // Held by a property, the window has no parent window: it would be a top-level one.
    property Window fenetre: Window { visible: true; width: 300; height: 200; title: "Fenêtre du film" }
    property bool montree: fenetre.visible
}
)");
    // It believes it shows a window: off screen, in its own process, with no display.
    EXPECT_TRUE(waitUntil([&] { return control_->GetVariable("montree") == "true"; }));
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), windowsBefore);
    expectUnharmed();
}

TEST_F(HostileMovies, AFileDialogNeitherOpensNorCrashesTheProgram) {
    const QString dialogs =
        QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtQuick/Dialogs");
    if (!QFile::exists(dialogs + QStringLiteral("/qmldir")))
        GTEST_SKIP() << "qml6-module-qtquick-dialogs is not installed";
    loadMovie(QStringLiteral("dialogue.qml"), R"(import QtQuick
import QtQuick.Dialogs
Item {
    width: 20; height: 20
    FileDialog { id: dialogue; fileMode: FileDialog.SaveFile }
    Component.onCompleted: dialogue.open()
}
)");
    expectUnharmed();
}

TEST_F(HostileMovies, TheNetworkIsOutOfReach) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray address = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/";
    QByteArray qml = R"(import QtQuick
Item {
    width: 20; height: 20
    property bool fini: false
    property string statut: ""
    Image { source: "ADRESSEimage.png" }
    Component.onCompleted: {
        var requete = new XMLHttpRequest()
        requete.onreadystatechange = function() {
            if (requete.readyState === XMLHttpRequest.DONE) { statut = "" + requete.status; fini = true }
        }
        requete.open("GET", "ADRESSE")
        requete.send()
    }
}
)";
    qml.replace("ADRESSE", address);
    loadMovie(QStringLiteral("reseau.qml"), qml);
    ASSERT_TRUE(waitUntil([&] { return control_->GetVariable("fini") == "true"; }, 20000));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("statut")), QStringLiteral("0"));
    EXPECT_FALSE(server.hasPendingConnections());
    expectUnharmed();
}

// Movies that would hang, flood or exhaust the program: the movie process is ended, its
// panel says so, and the program, reading a variable at every tick as the main window
// does, is never held longer than the bounds.
struct RunawayCase {
    const char *name;
    const char *qml;
    const char *cause; // part of the message shown
};

const RunawayCase runawayCases[] = {
    {"boucle.qml", R"(import QtQuick
Item {
    width: 20; height: 20
    property string etirement: "0"
    Timer { interval: 100; repeat: true; running: true; onTriggered: { while (true) {} } }
}
)",
     "interrompus"},
    {"boucle_rattrapee.qml", R"(import QtQuick
Item {
    width: 20; height: 20
    property string etirement: "0"
    Timer {
        interval: 100; repeat: true; running: true
        onTriggered: { while (true) { try { while (true) {} } catch (e) {} } }
    }
}
)",
     "s'est arrêté"},
    {"commandes.qml", R"(import QtQuick
Item {
    width: 20; height: 20
    property string etirement: "0"
    signal fscommand(string command, string args)
    Timer { interval: 1; repeat: true; running: true
            onTriggered: { for (var i = 0; i < 50; ++i) fscommand("retirer_chat", "") } }
}
)",
     "commandes par seconde"},
    {"memoire.qml", R"(import QtQuick
Item {
    width: 20; height: 20
    property string etirement: "0"
    property var tas: []
    Timer { interval: 1; repeat: true; running: true
            onTriggered: { for (var i = 0; i < 1000; ++i) tas.push(new Array(100000).fill(i)) } }
}
)",
     "s'est arrêté"},
    {"repeteur.qml", R"(import QtQuick
Item {
    width: 20; height: 20
    property string etirement: "0"
    Repeater { model: 100000000; Item { width: 1; height: 1 } }
}
)",
     "s'est arrêté"},
    {"recursion.qml", R"(import QtQuick
Item {
    width: 20; height: 20
    property string etirement: "0"
    function plonge(n) { return plonge(n + 1) + 1 }
    Timer { interval: 300; repeat: true; running: true; onTriggered: plonge(0) }
}
)",
     nullptr}, // the engine stops the recursion by itself: the movie goes on
};

TEST_F(HostileMovies, RunawayMoviesAreEndedAndTheProgramGoesOn) {
    for (const RunawayCase &c : runawayCases) {
        SCOPED_TRACE(c.name);
        int commands = 0;
        const auto connection = QObject::connect(
            control_.get(), &movie_host::MovieControl::FSCommand, [&] { ++commands; });
        loadMovie(QString::fromLatin1(c.name), c.qml);
        // Ticks as the main window's: a read every 100 ms, an error when unanswered.
        QElapsedTimer clock;
        clock.start();
        qint64 longestRead = 0;
        int errors = 0;
        auto tick = [&] {
            QElapsedTimer read;
            read.start();
            try {
                control_->GetVariable(QStringLiteral("etirement"));
            } catch (const movie_host::MovieError &) {
                ++errors;
            }
            longestRead = std::max(longestRead, read.elapsed());
            return !process()->errorText().isEmpty();
        };
        const bool stopped = QTest::qWaitFor(tick, c.cause ? 60000 : 4000);
        QObject::disconnect(connection);
        if (c.cause) {
            ASSERT_TRUE(stopped);
            EXPECT_TRUE(process()->errorText().contains(QString::fromUtf8(c.cause)))
                << process()->errorText().toStdString();
            EXPECT_TRUE(process()->errorText().startsWith(QStringLiteral("Le film ") +
                                                          QString::fromLatin1(c.name)));
            EXPECT_EQ(process()->processId(), 0);
            // Stopped for good: it stays stopped and reads as nothing.
            EXPECT_EQ(control_->GetVariable(QStringLiteral("etirement")), QString());
        } else {
            EXPECT_FALSE(stopped) << process()->errorText().toStdString();
        }
        EXPECT_LE(errors, 1);
        // The bound of a read, with room for a loaded machine.
        EXPECT_LT(longestRead, movie_host::ProcessMovieControl::variableLimit + 1500);
        EXPECT_LE(commands, movie_host::ProcessMovieControl::commandsPerSecondLimit + 1);
        expectUnharmed();
    }
}

} // namespace
