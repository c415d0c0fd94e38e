// Our movies in the program's own movie control, under its sandbox: the components they
// share from their folder (BoutonFilm, Couleurs, GroupePanneau …) are found by file name
// without a qmldir, and each movie plays without a message in place of it.
#include "movie_host/qml_movie_control.h"
#include "tests/movies/movie_fixture.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace movies_test {
namespace {

QQuickItem *findItem(QQuickItem *root, const QString &objectName) {
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == objectName)
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

TEST(InTheRealControl, OurMoviesPlayWithTheirSharedComponents) {
    struct Case {
        const char *swf;
        const char *sharedItem; // an item made of a shared component of the folder
    };
    const Case cases[] = {
        {"menu_panel2.swf", "boutonDemarrer"},          // BoutonPanneau, from BoutonFilm
        {"kestrane_decerebre.swf", "boutonEtirerVite"}, // BoutonFilm, inside Appareil
        {"kestrane_demedulle.swf", "muscle"},           // Chat, inside Dispositif
        {"kestrane_vide.swf", "chariot"},               // Dispositif
    };
    movie_host::QmlMovieControl control;
    control.resize(680, 740);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.swf);
        control.setMovie(movieFolder() + u'/' + QString::fromLatin1(c.swf));
        control.Play();
        EXPECT_EQ(control.errorText(), QString());
        ASSERT_NE(control.movieRoot(), nullptr);
        EXPECT_NE(findItem(control.movieRoot(), QString::fromLatin1(c.sharedItem)), nullptr);
        EXPECT_EQ(control.GetVariable("playing"), "true");
    }
    // The panel reads what the program writes.
    control.setMovie(movieFolder() + QStringLiteral("/menu_panel2.swf"));
    control.SetVariable("enregistrement", "en_cours");
    control.SetVariable("frequence", "21");
    EXPECT_EQ(findItem(control.movieRoot(), "etatEnregistrement")->property("text").toString(),
              "en cours");
    EXPECT_EQ(findItem(control.movieRoot(), "etatFrequence")->property("text").toString(),
              QString::fromUtf8("21\u00a0imp/s"));
}

} // namespace
} // namespace movies_test
