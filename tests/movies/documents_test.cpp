// The full-screen movies: the presentation's slides, the help, the schema and the photo.
#include "tests/movies/movie_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace movies_test {
namespace {

class Presentation : public testing::Test {
protected:
    // The presentation window loads its movie stopped.
    PlayedMovie movie{"kestrane_xp.qml", false};

    QQuickItem *find(const QString &name) {
        QQuickItem *found = movie.item(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    int page() { return movie.root()->property("page").toInt(); }
    // The slides shown: only the current one may be.
    QList<int> shownSlides() {
        QList<int> shown;
        const QList<QQuickItem *> slides = find("diapositives")->childItems();
        for (int i = 0; i < slides.size(); ++i) {
            if (slides[i]->isVisible())
                shown << i;
        }
        return shown;
    }
    bool key(int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(&movie.window(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QCoreApplication::sendEvent(&movie.window(), &release);
        return press.isAccepted();
    }
};

TEST_F(Presentation, TurnsItsSlidesWhileStopped) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    const int count = movie.root()->property("nombrePages").toInt();
    ASSERT_GE(count, 6);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(shownSlides(), QList<int>{0});
    EXPECT_FALSE(find("boutonPrecedent")->isEnabled());
    EXPECT_EQ(find("numeroDiapo")->property("text").toString(),
              QStringLiteral("1 / %1").arg(count));

    for (int expected = 1; expected < count; ++expected) {
        movie.click(find("boutonSuivant"));
        EXPECT_EQ(page(), expected);
        EXPECT_EQ(shownSlides(), QList<int>{expected});
    }
    EXPECT_FALSE(find("boutonSuivant")->isEnabled());
    movie.click(find("boutonPrecedent"));
    EXPECT_EQ(page(), count - 2);

    movie.click(find("boutonDiapo3"));
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(find("boutonDiapo3")->property("highlighted").toBool());
    EXPECT_FALSE(find("boutonDiapo1")->property("highlighted").toBool());
    EXPECT_EQ(find("numeroDiapo")->property("text").toString(),
              QStringLiteral("3 / %1").arg(count));
    EXPECT_TRUE(movie.takeCommands().isEmpty()) << "turning slides sends nothing";
    EXPECT_FALSE(movie.root()->property("playing").toBool());
    EXPECT_TRUE(movie.problems().isEmpty()) << movie.problems().join('\n').toStdString();
}

// The arrow and page keys turn the slides; the program's keys go through untouched. That
// the arrow keys are taken also shows that the key test of every movie can see a taken key.
TEST_F(Presentation, TurnsItsSlidesWithTheArrowKeys) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    qobject_cast<QQuickItem *>(movie.root())->forceActiveFocus();
    EXPECT_TRUE(key(Qt::Key_Right));
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(key(Qt::Key_PageDown));
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(key(Qt::Key_Left));
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(key(Qt::Key_PageUp));
    EXPECT_TRUE(key(Qt::Key_PageUp));
    EXPECT_EQ(page(), 0) << "the first slide stays the first";
    for (int reserved : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
        EXPECT_FALSE(key(reserved)) << reserved;
    EXPECT_EQ(page(), 0);
}

TEST_F(Presentation, ClosesThroughEitherButton) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    movie.click(find("boutonFermer"));
    movie.click(find("boutonQuitter"));
    const QList<Command> commands = movie.takeCommands();
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0].command, "fermer_xp");
    EXPECT_EQ(commands[1].command, "quitter");
}

TEST(Help, ClosesAndListsEveryShortcut) {
    PlayedMovie movie("aide.qml", false);
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *list = movie.item("raccourcis");
    ASSERT_NE(list, nullptr);
    QStringList keys;
    for (QQuickItem *child : list->childItems())
        keys << child->property("text").toString();
    for (const char *key :
         {"Entrée", "Échap", "Espace", "F5", "Ctrl+Maj+S", "Ctrl+Maj+F", "Échap (plein écran)"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;

    movie.click(movie.item("boutonFermer"));
    const QList<Command> commands = movie.takeCommands();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].command, "fermer_xp");
}

TEST(SchemaAndPhoto, SwitchBetweenEachOtherAndClose) {
    const struct {
        const char *file;
        const char *button;
        const char *command;
    } cases[] = {
        {"kestrane_schema.qml", "boutonPhoto", "showphoto"},
        {"kestrane_schema.qml", "boutonFermer", "fermer_xp"},
        {"kestrane_photo.qml", "boutonSchema", "showschema"},
        {"kestrane_photo.qml", "boutonFermer", "fermer_xp"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.button);
        PlayedMovie movie(c.file);
        ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
        QQuickItem *button = movie.item(c.button);
        ASSERT_NE(button, nullptr);
        movie.click(button);
        const QList<Command> commands = movie.takeCommands();
        ASSERT_EQ(commands.size(), 1);
        EXPECT_EQ(commands[0].command, c.command);
        EXPECT_EQ(commands[0].args, "");
    }
}

// The schema names each part of the reflex arc that the experiment is about.
TEST(SchemaAndPhoto, SchemaLabelsTheReflexArc) {
    PlayedMovie movie("kestrane_schema.qml");
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QStringList texts;
    const QList<QQuickItem *> items = movie.root()->findChildren<QQuickItem *>();
    for (const QQuickItem *item : items) {
        if (item->inherits("QQuickText"))
            texts << item->property("text").toString();
    }
    const QString all = texts.join('\n');
    for (const char *part :
         {"Muscle", "Fuseau neuromusculaire", "(Ia)", "(II)", "Racine dorsale", "Ganglion spinal",
          "Moelle épinière", "Motoneurone α", "Organe tendineux", "Golgi (Ib)", "Racine ventrale"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(part))) << part;
}

} // namespace
} // namespace movies_test
