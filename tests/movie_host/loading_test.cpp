// Which file plays, what shows when none can, and where the stage goes.
#include "tests/movie_host/movie_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// Builds a 20 × 10 Item whose string property nom carries the given name, so a test can tell which
// of several files was loaded by reading nom back through GetVariable.
QByteArray namedMovie(const char *name) {
    return QByteArray("import QtQuick\nItem { width: 20; height: 10; property string nom: \"") +
           name + "\" }\n";
}

class LoadingTest : public MovieTest {};

// Only the .qml file exists, so the control is expected to load it without error while Movie()
// still reports the .swf path that was asked for, not the file actually read.
TEST_F(LoadingTest, ASwfPathWithNoFileThereFallsBackToTheQmlFile) {
    write(QStringLiteral("film/kestrane_vide.qml"), namedMovie("qml"));
    load(QStringLiteral("film/kestrane_vide.swf"));
    EXPECT_EQ(control_->errorText(), QString());
    EXPECT_EQ(control_->GetVariable(QStringLiteral("nom")), QStringLiteral("qml"));
    EXPECT_EQ(control_->Movie(), path(QStringLiteral("film/kestrane_vide.swf")));
}

// With both files present, nom must read "swf": the file at the asked path is loaded even though
// its content is QML, and the sibling .qml is left alone.
TEST_F(LoadingTest, TheFileAtTheGivenPathComesFirstWhateverItsExtension) {
    write(QStringLiteral("film/menu.swf"), namedMovie("swf"));
    write(QStringLiteral("film/menu.qml"), namedMovie("qml"));
    load(QStringLiteral("film/menu.swf"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("nom")), QStringLiteral("swf"));
}

// Every case fails in its own way, yet all must leave the same state: the message in a visible
// label, no root item, no readable variable, and no FSCommand, even from movies whose onCompleted
// calls fscommand.
TEST_F(LoadingTest, AMovieThatCannotBePlayedShowsWhyAndSendsNothing) {
    const struct {
        const char *file;    // written under film/, empty for none
        QByteArray content;  // a directory where null
        const char *asked;   // path asked for, under film/
        const char *message; // the start of the message, followed by a path
        const char *shown;   // the path named, under film/
    } cases[] = {
        {"", "", "kestrane_vide.swf", "Film introuvable : ", "kestrane_vide.swf"},
        {"", "", "aide.qml", "Film introuvable : ", "aide.qml"},
        {"fws.swf", "FWS\x08rest", "fws.swf", "Format Flash non pris en charge : ", "fws.swf"},
        {"cws.swf", "CWS\x0arest", "cws.swf", "Format Flash non pris en charge : ", "cws.swf"},
        {"zws.swf", "ZWS\x0drest", "zws.swf", "Format Flash non pris en charge : ", "zws.swf"},
        // A Flash file at the path hides the QML file beside it.
        {"flash.swf", "FWS", "flash.swf", "Format Flash non pris en charge : ", "flash.swf"},
        {"erreur.qml",
         "import QtQuick\nItem {\n    signal fscommand(string command, string args)\n"
         "    inconnue: 1\n    Component.onCompleted: fscommand(\"x\", \"\")\n}\n",
         "erreur.qml", "Erreur dans le film ", "erreur.qml"},
        {"syntaxe.qml", "import QtQuick\nItem { width: }\n", "syntaxe.qml", "Erreur dans le film ",
         "syntaxe.qml"},
        {"objet.qml",
         "import QtQml\nQtObject {\n    signal fscommand(string command, string args)\n"
         "    property string nom: \"objet\"\n"
         "    Component.onCompleted: fscommand(\"x\", \"\")\n}\n",
         "objet.qml", "Erreur dans le film ", "objet.qml"},
        // Unreadable: the tests may run as root, for whom no file mode forbids reading,
        // so a directory stands where the file should be.
        {"dossier.qml", QByteArray(), "dossier.qml", "Fichier illisible : ", "dossier.qml"},
    };
    // flash.qml is written once, before the loop, only so the flash.swf case can show that the
    // Flash file hides it; no other case asks for it.
    write(QStringLiteral("film/flash.qml"), namedMovie("qml"));
    // All cases share one control and one folder, so each one starts from the good movie loaded at
    // the end of the case before and must replace it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked);
        const QString file = QString::fromLatin1(c.file);
        // An empty file name writes nothing, giving the not-found cases; a null content makes
        // mkpath create the path as a folder, so dossier.qml exists but cannot be read as a file.
        if (!file.isEmpty() && c.content.isNull())
            ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("film/") + file)));
        else if (!file.isEmpty())
            write(QStringLiteral("film/") + file, c.content);

        // The spy is made before the load, so a fscommand emitted while a failing movie is being
        // created is still counted.
        QSignalSpy spy(control_.get(), &movie_host::MovieControl::FSCommand);
        load(QStringLiteral("film/") + QString::fromLatin1(c.asked));
        // The expected text is the fixed start plus the absolute path inside the test folder;
        // startsWith is used because QML errors add a location and cause after the path.
        const QString expected =
            QString::fromUtf8(c.message) + path(QStringLiteral("film/") + c.shown);
        EXPECT_TRUE(control_->errorText().startsWith(expected))
            << control_->errorText().toStdString();
        // The label must hold exactly errorText and be visible, so the failure is shown on screen
        // and not only stored.
        EXPECT_EQ(control_->findChild<QLabel *>()->text(), control_->errorText());
        EXPECT_TRUE(control_->findChild<QLabel *>()->isVisible());
        EXPECT_EQ(control_->movieRoot(), nullptr);
        EXPECT_EQ(control_->GetVariable(QStringLiteral("nom")), QString());
        EXPECT_EQ(spy.count(), 0);

        // The program goes on: the next movie plays.
        loadMovie(QStringLiteral("bon.qml"), namedMovie("bon"));
        // After a failure the view must be visible again and the new movie's nom readable, so no
        // error leaves state that blocks the next load.
        EXPECT_EQ(control_->errorText(), QString());
        EXPECT_TRUE(control_->view()->isVisible());
        EXPECT_EQ(control_->GetVariable(QStringLiteral("nom")), QStringLiteral("bon"));
    }
}

TEST_F(LoadingTest, AQmlErrorNamesItsPlaceAndCause) {
    loadMovie(QStringLiteral("erreur.qml"), "import QtQuick\nItem {\n    inconnue: 1\n}\n");
    EXPECT_EQ(control_->errorText(),
              QStringLiteral("Erreur dans le film %1 : erreur.qml:3:5 : Cannot assign to "
                             "non-existent property \"inconnue\"")
                  .arg(path(QStringLiteral("film/erreur.qml"))));
}

// The capture starts before the load so the report lands in it; the movie must still play, with
// etat reading "joue", while standard error names the unset property valeur.
TEST_F(LoadingTest, ARequiredPropertyLeftUnsetIsReportedAndTheMoviePlays) {
    StderrCapture capture;
    loadMovie(QStringLiteral("requise.qml"),
              "import QtQuick\nItem {\n    width: 10; height: 10\n"
              "    required property int valeur\n    property string etat: \"joue\"\n}\n");
    EXPECT_EQ(control_->GetVariable(QStringLiteral("etat")), QStringLiteral("joue"));
    const QString said = capture.text();
    EXPECT_TRUE(said.contains(QStringLiteral("Erreur dans le film ")) && said.contains("valeur"))
        << said.toStdString();
}

TEST_F(LoadingTest, AMovieThatReloadsItselfWithoutEndSaysSoInFrench) {
    // Each load sends a command that loads the movie again, inside the load before.
    QObject::connect(control_.get(), &movie_host::MovieControl::FSCommand, control_.get(),
                     [this] { load(QStringLiteral("film/encore.qml")); });
    // onCompleted emits fscommand, the lambda above loads the same file again while the previous
    // creation is still running, and so on; the error must name the recursive creation rather than
    // an unknown one.
    loadMovie(QStringLiteral("encore.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    signal fscommand(string command, string args)
    Component.onCompleted: fscommand("encore", "")
}
)");
    EXPECT_TRUE(control_->errorText().contains(QStringLiteral("création récursive")))
        << control_->errorText().toStdString();
    EXPECT_FALSE(control_->errorText().contains(QStringLiteral("erreur inconnue")));
}

TEST_F(LoadingTest, TheDialogsModuleIsRefused) {
    // With Debian's qml6-module-qtquick-dialogs installed, FileDialog.open() crashed the
    // program: the module is out of a movie's reach.
    loadMovie(QStringLiteral("dialogue.qml"), R"(import QtQuick
import QtQuick.Dialogs
Item { width: 10; height: 10; FileDialog { id: d } Component.onCompleted: d.open() }
)");
    // The error must name the refused module and no root may be kept, so the dialog never gets to
    // open.
    EXPECT_TRUE(control_->errorText().contains(QStringLiteral("QtQuick.Dialogs")))
        << control_->errorText().toStdString();
    EXPECT_EQ(control_->movieRoot(), nullptr);
}

// Counts the top-level windows of the application that are shown.
class ShowCounter : public QObject {
public:
    // Counts Show events rather than windows, so one window shown twice counts 2.
    int shown = 0;
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Show && window && window->isTopLevel())
            ++shown;
        // Returning false lets every event reach its target; the filter only watches.
        return false;
    }
};

// The filter is installed on the whole application before loading, so a Show sent to any window
// during creation is counted, even if the window is hidden again before the checks.
TEST_F(LoadingTest, AWindowAtTheRootIsRefusedWithoutEverShowing) {
    ShowCounter counter;
    qApp->installEventFilter(&counter);
    loadMovie(QStringLiteral("fenetre.qml"), R"(import QtQuick
Window {
    visible: true
    width: 100; height: 100
    Component.onCompleted: show()
}
)");
    // The short wait lets a show posted during creation be delivered before the filter is removed.
    QTest::qWait(50);
    qApp->removeEventFilter(&counter);
    EXPECT_TRUE(control_->errorText().contains(QStringLiteral("élément visuel")));
    EXPECT_EQ(counter.shown, 0);
    // Besides the count, every top-level window other than the control's own must be hidden at the
    // end.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        EXPECT_TRUE(window == control_->windowHandle() || !window->isVisible());
}

// The stage takes the smaller of the two scale ratios and is centred: 200 × 100 in 400 × 400
// scales by min(2, 4) = 2 to 400 × 200, with y = (400 − 200) / 2 = 100; 400 × 400 in 200 × 300
// scales by 0.5 to 200 × 200 at y = 50.
TEST_F(LoadingTest, TheStageIsScaledUniformlyAndCentred) {
    const struct {
        QSize stage;
        QSize control;
        QRectF placed;
    } cases[] = {
        {{200, 100}, {400, 400}, {0, 100, 400, 200}},
        {{100, 200}, {400, 400}, {100, 0, 200, 400}},
        {{200, 100}, {800, 400}, {0, 0, 800, 400}},
        {{400, 400}, {200, 300}, {0, 50, 200, 200}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage.width() << "x" << c.stage.height() << " in "
                                        << c.control.width() << "x" << c.control.height());
        loadMovie(QStringLiteral("scene.qml"),
                  QStringLiteral("import QtQuick\nRectangle { width: %1; height: %2 }\n")
                      .arg(c.stage.width())
                      .arg(c.stage.height())
                      .toUtf8());
        control_->resize(c.control);
        // The view follows the control's new size only after events are processed, so the test
        // waits for it before measuring.
        ASSERT_TRUE(waitUntil([&] { return control_->view()->size() == c.control; }));
        QQuickItem *root = control_->movieRoot();
        // Mapping the root's own rectangle to the scene gives where the stage lands after scaling
        // and centring.
        EXPECT_EQ(root->mapRectToScene(QRectF(QPointF(0, 0), root->size())), c.placed);
    }
}

TEST_F(LoadingTest, TheStageFollowsTheMoviesOwnSize) {
    loadMovie(QStringLiteral("scene.qml"), "import QtQuick\nItem { width: 200; height: 100 }\n");
    control_->SetVariable(QStringLiteral("width"), QStringLiteral("100"));
    control_->SetVariable(QStringLiteral("height"), QStringLiteral("400"));
    QQuickItem *root = control_->movieRoot();
    // After width becomes 100 and height 400, the scale is min(400 / 100, 400 / 400) = 1, so the
    // stage stays 100 × 400 and is centred at x = (400 − 100) / 2 = 150.
    EXPECT_EQ(root->mapRectToScene(QRectF(0, 0, 100, 400)), QRectF(150, 0, 100, 400));
}

TEST_F(LoadingTest, TheBandsAroundTheStageTakeTheMoviesBackgroundColour) {
    loadMovie(QStringLiteral("couleur.qml"),
              "import QtQuick\nRectangle { width: 200; height: 100; color: \"#123456\" }\n");
    const QImage picture = control_->view()->grabFramebuffer();
    // The 200 × 100 stage scales by 2 to 400 × 200 and spans y 100 to 300, so (200, 10) lies in
    // the top band and (200, 200) on the stage.
    EXPECT_EQ(picture.pixelColor(200, 10), QColor(0x12, 0x34, 0x56));  // a band
    EXPECT_EQ(picture.pixelColor(200, 200), QColor(0x12, 0x34, 0x56)); // the stage
}

} // namespace
