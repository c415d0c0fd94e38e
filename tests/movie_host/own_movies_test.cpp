// The program's own movies are known by the content hashes the build took of the movies
// folder; they play in the program's process only with every file beside them ours too.
#include "movie_host/own_movies.h"
#include "movie_host/qml_movie_control.h"
#include "tests/movie_host/confined_fixture.h"

#include <QDir>
#include <QFile>

namespace {

const QString movies = QStringLiteral(KESTRANE_SOURCE_DIR "/movies");

class OwnMovies : public ConfinedMovieTest {
protected:
    // A copy of the program's movies folder in film/.
    void copyOwnMovies() {
        for (const QString &name : QDir(movies).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(movies + u'/' + name, path("film/" + name)))
                << name.toStdString();
    }
    bool playsInProcess(const QString &relative) {
        control_->setMovie(path(relative));
        return !control_->confined() && control_->current() == control_->inProcess();
    }
};

TEST_F(OwnMovies, TheManifestHoldsEveryMovieOfTheFolder) {
    const auto &manifest = movie_host::ownMovieManifest();
    for (const QString &name : QDir(movies).entryList({QStringLiteral("*.qml")}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(std::any_of(manifest.begin(), manifest.end(), [&](const auto &file) {
            return name == QLatin1String(file.name);
        }));
        EXPECT_TRUE(movie_host::isOwnMovie(movies + u'/' + name));
    }
}

TEST_F(OwnMovies, AnUnchangedCopyPlaysInTheProgramAndKeepsItsAccessibleNames) {
    copyOwnMovies();
    write(QStringLiteral("film/notes de cours.txt"), "rien qu'un texte"); // never loaded
    EXPECT_TRUE(playsInProcess(QStringLiteral("film/kestrane_decerebre.qml")));
    EXPECT_TRUE(playsInProcess(QStringLiteral("film/menu_panel2.qml")));
    EXPECT_NE(control_->inProcess()->movieRoot(), nullptr);
    EXPECT_EQ(control_->inProcess()->errorText(), QString());
}

TEST_F(OwnMovies, AnEditedOrAccompaniedCopyIsForeign) {
    // Each case changes one thing in a copy of our folder; the movie then plays confined.
    struct Case {
        const char *what;
        const char *file;
        QByteArray content; // appended; a new file when it does not exist
    };
    const Case cases[] = {
        {"the movie itself edited", "kestrane_decerebre.qml", "\n// modifié\n"},
        {"a hostile Appareil.qml beside our unmodified movie", "Appareil.qml",
         "\nItem { Component.onCompleted: console.log('hostile') }\n"},
        {"a shared type edited", "BoutonFilm.qml", " "},
        {"a type shadowing Qt Quick's", "Rectangle.qml", "import QtQuick\nItem {}\n"},
        {"a qmldir added", "qmldir", "module film\n"},
        {"a script added", "outil.js", "var x = 1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : QDir(path("film")).entryList(QDir::Files))
            QFile::remove(path("film/" + name));
        copyOwnMovies();
        ASSERT_TRUE(playsInProcess(QStringLiteral("film/kestrane_decerebre.qml")));
        QFile file(path(QStringLiteral("film/") + QString::fromLatin1(c.file)));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(c.content);
        file.close();
        EXPECT_FALSE(movie_host::isOwnMovie(path(QStringLiteral("film/kestrane_decerebre.qml"))));
        EXPECT_FALSE(playsInProcess(QStringLiteral("film/kestrane_decerebre.qml")));
        EXPECT_TRUE(control_->confined());
    }
}

TEST_F(OwnMovies, AMovieThatCannotBePlayedShowsWhyWithoutAMovieProcess) {
    control_->setMovie(path(QStringLiteral("film/absent.swf")));
    EXPECT_FALSE(control_->confined());
    EXPECT_TRUE(control_->inProcess()->errorText().startsWith(QStringLiteral("Film introuvable")));
}

} // namespace
