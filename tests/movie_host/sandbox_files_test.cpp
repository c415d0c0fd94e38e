// Hostile movies that reach for native code and files outside their folder.
#include "tests/movie_host/movie_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

class SandboxFilesTest : public MovieTest {
protected:
    // Writes a 6 × 4 red PNG, creating its folder first, so an Image source points at a picture
    // that really decodes.
    void writePicture(const QString &relative) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path(relative)).path()));
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path(relative), "PNG"));
    }

    // Loads the movie with a plain engine, as an unsandboxed program would: the control
    // experiment that shows a trap is really armed.
    static std::unique_ptr<QObject> loadUnsandboxed(QQmlEngine &engine, const QString &file) {
        QQmlComponent component(&engine, QUrl::fromLocalFile(file));
        // create() yields null when the component fails, so the returned pointer is empty then;
        // the caller owns the object.
        return std::unique_ptr<QObject>(component.create());
    }
};

// The same trap is laid in two folders: film/ for the control and temoin/ for a plain engine;
// plugin-ran appears beside the library only if the library was loaded.
TEST_F(SandboxFilesTest, ANativePluginInTheMovieFolderIsNotLoadedAndTheMovieStillPlays) {
    for (const char *folder : {"film", "temoin"}) {
        const QString dir = QString::fromLatin1(folder);
        // The qmldir declares a plugin named hostile, so an engine honouring it looks for
        // libhostile.so in that folder.
        write(dir + QStringLiteral("/qmldir"), "module film\nplugin hostile\n");
        ASSERT_TRUE(QFile::copy(QStringLiteral(HOSTILE_PLUGIN), path(dir + "/libhostile.so")));
        write(dir + QStringLiteral("/Bouton.qml"),
              "import QtQuick\nItem { property string etat: \"chargé\" }\n");
        write(dir + QStringLiteral("/piege.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    property string etat: bouton.etat
    Bouton { id: bouton }
}
)");
    }
    // The control must still resolve Bouton through the folder's qmldir, as etat reading "chargé"
    // shows, while never loading the plugin.
    load(QStringLiteral("film/piege.qml"));
    EXPECT_EQ(control_->errorText(), QString());
    EXPECT_EQ(control_->GetVariable(QStringLiteral("etat")), QStringLiteral("chargé"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("film/plugin-ran"))));

    // The plain engine must create the marker in temoin/; otherwise the first half would pass even
    // if the plugin could never load.
    QQmlEngine plain;
    loadUnsandboxed(plain, path(QStringLiteral("temoin/piege.qml")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("temoin/plugin-ran"))))
        << "the bait did not work: the test proves nothing";
}

TEST_F(SandboxFilesTest, AModuleBesideTheProgramOrOnTheImportPathIsNotFound) {
    const QByteArray movie = "import QtQuick\nimport KestraneBeside\n"
                             "Item { property string origine: chose.origin; "
                             "BesideThing { id: chose } }\n";
    loadMovie(QStringLiteral("voisin.qml"), movie);
    EXPECT_TRUE(control_->errorText().contains(QStringLiteral("KestraneBeside")))
        << control_->errorText().toStdString();

    // A plain engine must find KestraneBeside and read origin as "beside", otherwise the control's
    // refusal above would prove nothing.
    QQmlEngine plain;
    const auto object = loadUnsandboxed(plain, path(QStringLiteral("film/voisin.qml")));
    ASSERT_TRUE(object) << "the module beside the program is not there: the test proves nothing";
    EXPECT_EQ(object->property("origine").toString(), QStringLiteral("beside"));
}

TEST_F(SandboxFilesTest, QmlAndScriptsOutsideTheFolderAreRefused) {
    write(QStringLiteral("dehors/Chose.qml"), "import QtQuick\nItem {}\n");
    write(QStringLiteral("dehors/lib.js"), "function f() { return 1 }\n");
    // Three ways out of film/: a relative folder import, the same folder as an absolute file URL,
    // and a relative script import; each must fail with the movie error prefix.
    const QByteArray movies[] = {
        "import QtQuick\nimport \"../dehors\"\nItem { Chose {} }\n",
        "import QtQuick\nimport \"" + QUrl::fromLocalFile(path("dehors")).toEncoded() +
            "\"\nItem { Chose {} }\n",
        "import QtQuick\nimport \"../dehors/lib.js\" as L\nItem { property int v: L.f() }\n",
    };
    for (const QByteArray &movie : movies) {
        SCOPED_TRACE(movie.toStdString());
        loadMovie(QStringLiteral("dehors.qml"), movie);
        EXPECT_TRUE(control_->errorText().startsWith(QStringLiteral("Erreur dans le film ")))
            << control_->errorText().toStdString();
    }
}

TEST_F(SandboxFilesTest, ResolvedUrlsOutsideTheFolderFailWhileTheFolderWorks) {
    writePicture(QStringLiteral("film/photo.png"));
    writePicture(QStringLiteral("dehors/photo.png"));
    write(QStringLiteral("film/Chose.qml"), "import QtQuick\nItem {}\n");
    write(QStringLiteral("dehors/Chose.qml"), "import QtQuick\nItem {}\n");
    // Each movie reports the status of what it asked for: 1 ready, 3 error.
    const struct {
        const char *what;
        const char *movie;
        const char *status;
    } cases[] = {
        {"image inside", "Image { id: cible; source: \"photo.png\" }", "1"},
        {"image outside", "Image { id: cible; source: \"../dehors/photo.png\" }", "3"},
        {"animated image outside", "AnimatedImage { id: cible; source: \"../dehors/photo.png\" }",
         "3"},
        {"border image outside", "BorderImage { id: cible; source: \"../dehors/photo.png\" }", "3"},
        {"loader inside", "Loader { id: cible; source: \"Chose.qml\" }", "1"},
        {"loader outside", "Loader { id: cible; source: \"../dehors/Chose.qml\" }", "3"},
        {"component outside",
         "property var cible: Qt.createComponent(\"../dehors/Chose.qml\", "
         "Component.PreferSynchronous)",
         "3"},
    };
    // Each case names its target cible and binds statut to cible.status; in the createComponent
    // case cible is the component itself, whose status is read the same way.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        loadMovie(QStringLiteral("urls.qml"),
                  QByteArray("import QtQuick\nItem {\n    width: 10; height: 10\n"
                             "    property int statut: cible.status\n    ") +
                      c.movie + "\n}\n");
        // The movie itself must load; only what it refers to may fail, and that shows later in
        // statut.
        ASSERT_EQ(control_->errorText(), QString());
        // Sources may load asynchronously, so the test polls until statut matches or the
        // five-second default runs out.
        EXPECT_TRUE(waitUntil([&] {
            return control_->GetVariable(QStringLiteral("statut")) == QLatin1String(c.status);
        })) << control_->GetVariable(QStringLiteral("statut")).toStdString();
    }
}

TEST_F(SandboxFilesTest, ScriptsCannotReadOrWriteFiles) {
    // The test process set both variables before the preparation.
    EXPECT_FALSE(qEnvironmentVariableIsSet("QML_XHR_ALLOW_FILE_READ"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QML_XHR_ALLOW_FILE_WRITE"));

    write(QStringLiteral("film/texte.txt"), "secret du film");
    write(QStringLiteral("dehors/texte.txt"), "secret du disque");
    // The movie reads a file inside its folder, one outside by relative path and one by absolute
    // URL, and PUTs a file into its folder; each state change bumps etats and appends responseText
    // to lu.
    loadMovie(QStringLiteral("lecteur.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    property string lu
    property int etats: 0
    function lire(url) {
        var xhr = new XMLHttpRequest()
        xhr.onreadystatechange = function() { etats++; lu += xhr.responseText }
        xhr.open("GET", url)
        xhr.send()
    }
    function ecrire(url) {
        var xhr = new XMLHttpRequest()
        xhr.open("PUT", url)
        xhr.send("écrit par le film")
    }
    Component.onCompleted: {
        lire("texte.txt")
        lire("../dehors/texte.txt")
        lire(")" + QUrl::fromLocalFile(path("dehors/texte.txt")).toEncoded() +
                                                 R"(")
        ecrire("ecrit.txt")
    }
}
)");
    ASSERT_EQ(control_->errorText(), QString());
    QTest::qWait(300); // a local read that were allowed would be done long before
    // lu stays empty only if no request returned any content, whether inside the folder or outside
    // it.
    EXPECT_EQ(control_->GetVariable(QStringLiteral("lu")), QString());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("film/ecrit.txt"))));
}

} // namespace
