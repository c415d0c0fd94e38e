// The control panel: each button's command, and what the panel shows in force.
#include "tests/movies/movie_fixture.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace movies_test {
namespace {

class ControlPanel : public testing::Test {
protected:
    PlayedMovie movie{"menu_panel2.qml"};

    QQuickItem *find(const QString &name) {
        QQuickItem *found = movie.item(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString shown(const char *name) { return find(name)->property("text").toString(); }
    // Presses a button; returns the one command it sent ("" when it sent none or several).
    QString press(const QString &button) {
        QQuickItem *item = find(button);
        if (!item)
            return {};
        movie.click(item);
        const QList<Command> commands = movie.takeCommands();
        return commands.size() == 1 && commands[0].args.isEmpty() ? commands[0].command : QString();
    }
};

TEST_F(ControlPanel, EachButtonSendsItsCommand) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    const QList<QPair<QString, QString>> table = {
        {"boutonRetirerChat", "retirer_chat"},
        {"boutonChatDecerebre", "utiliser_chat_decerebre"},
        {"boutonChatDemedulle", "utiliser_chat_demedulle"},
        {"boutonFibreIa", "fibreIa"},
        {"boutonFibreII", "fibreII"},
        {"boutonFibreMotrice", "fibreM"},
        {"boutonEchelle1", "echelle1"},
        {"boutonEchelle2", "echelle2"},
        {"boutonEchelle3", "echelle3"},
        {"boutonEchelle4", "echelle4"},
        {"boutonDemarrer", "startrecord"},
        {"boutonPause", "pauserecord"},
        {"boutonArreter", "stoprecord"},
        {"boutonPresentation", "presenter_dispositif"},
        {"boutonAide", "aide"},
        {"boutonFuseau", "plus_fuseau"},
        {"boutonQuitter", "quitter"},
        {"boutonTravauxPratiques", "travaux_pratiques"},
        {"boutonHautParleur", "haut_parleur"},
    };
    for (const auto &[button, command] : table)
        EXPECT_EQ(press(button), command) << button.toStdString();
}

TEST_F(ControlPanel, StartsInTheProgramsStartingState) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    EXPECT_EQ(shown("etatAnimal"), "chat décérébré");
    EXPECT_EQ(shown("etatFibre"), "fibre II");
    EXPECT_EQ(shown("etatEchelle"), "normale");
    EXPECT_EQ(shown("etatEnregistrement"), "arrêté");
    EXPECT_TRUE(find("boutonChatDecerebre")->property("highlighted").toBool());
    EXPECT_TRUE(find("boutonFibreII")->property("highlighted").toBool());
    EXPECT_TRUE(find("boutonEchelle2")->property("highlighted").toBool());
}

// The loudspeaker's button follows what the program writes: on, off, or unavailable with the
// reason in one line.
TEST_F(ControlPanel, ShowsTheLoudspeakersState) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *button = find("boutonHautParleur");
    QQuickItem *reason = find("raisonHautParleur");
    movie.setVariable("hautParleur", "coupe");
    EXPECT_EQ(button->property("text").toString(), "Haut-parleur\u00a0: non");
    EXPECT_TRUE(button->property("enabled").toBool());
    EXPECT_FALSE(PlayedMovie::shown(reason));
    movie.setVariable("hautParleur", "actif");
    EXPECT_EQ(button->property("text").toString(), "Haut-parleur\u00a0: oui");
    EXPECT_TRUE(button->property("highlighted").toBool());
    movie.setVariable("hautParleurRaison", "Haut-parleur indisponible\u00a0: aucune sortie son.");
    movie.setVariable("hautParleur", "indisponible");
    EXPECT_FALSE(button->property("enabled").toBool());
    EXPECT_TRUE(PlayedMovie::shown(reason));
    EXPECT_EQ(reason->property("text").toString(),
              "Haut-parleur indisponible\u00a0: aucune sortie son.");
    movie.click(button);
    EXPECT_TRUE(movie.takeCommands().isEmpty()) << "an unavailable loudspeaker sends nothing";
}

// Each row: the button pressed, then what the panel shows. The recording follows the
// program's rules: start and pause do nothing without an animal, pause from stopped starts,
// an animal choice stops.
TEST_F(ControlPanel, ShowsTheChoicesInForce) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    struct Step {
        const char *button;
        const char *animal;
        const char *fibre;
        const char *scale;
        const char *recording;
    };
    const Step steps[] = {
        {"boutonFibreIa", "chat décérébré", "fibre Ia", "normale", "arrêté"},
        {"boutonEchelle4", "chat décérébré", "fibre Ia", "très large", "arrêté"},
        {"boutonDemarrer", "chat décérébré", "fibre Ia", "très large", "en cours"},
        {"boutonPause", "chat décérébré", "fibre Ia", "très large", "en pause"},
        {"boutonPause", "chat décérébré", "fibre Ia", "très large", "en cours"},
        {"boutonFibreMotrice", "chat décérébré", "fibre motrice", "très large", "en cours"},
        {"boutonEchelle1", "chat décérébré", "fibre motrice", "étroite", "en cours"},
        {"boutonChatDemedulle", "chat démédullé (spinal)", "fibre motrice", "étroite", "arrêté"},
        {"boutonPause", "chat démédullé (spinal)", "fibre motrice", "étroite", "en cours"},
        {"boutonArreter", "chat démédullé (spinal)", "fibre motrice", "étroite", "arrêté"},
        {"boutonRetirerChat", "aucun animal", "fibre motrice", "étroite", "arrêté"},
        {"boutonDemarrer", "aucun animal", "fibre motrice", "étroite", "arrêté"},
        {"boutonPause", "aucun animal", "fibre motrice", "étroite", "arrêté"},
        {"boutonEchelle3", "aucun animal", "fibre motrice", "large", "arrêté"},
        {"boutonChatDecerebre", "chat décérébré", "fibre motrice", "large", "arrêté"},
        {"boutonDemarrer", "chat décérébré", "fibre motrice", "large", "en cours"},
        {"boutonDemarrer", "chat décérébré", "fibre motrice", "large", "en cours"},
        {"boutonChatDecerebre", "chat décérébré", "fibre motrice", "large", "arrêté"},
        {"boutonFibreII", "chat décérébré", "fibre II", "large", "arrêté"},
        {"boutonEchelle2", "chat décérébré", "fibre II", "normale", "arrêté"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.button);
        EXPECT_FALSE(press(QString::fromLatin1(step.button)).isEmpty());
        EXPECT_EQ(shown("etatAnimal"), QString::fromUtf8(step.animal));
        EXPECT_EQ(shown("etatFibre"), QString::fromUtf8(step.fibre));
        EXPECT_EQ(shown("etatEchelle"), QString::fromUtf8(step.scale));
        EXPECT_EQ(shown("etatEnregistrement"), QString::fromUtf8(step.recording));
    }
}

// Within each group exactly one button is marked, the one in force.
TEST_F(ControlPanel, MarksOneButtonPerGroup) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    const QList<QStringList> groups = {
        {"boutonRetirerChat", "boutonChatDecerebre", "boutonChatDemedulle"},
        {"boutonFibreIa", "boutonFibreII", "boutonFibreMotrice"},
        {"boutonEchelle1", "boutonEchelle2", "boutonEchelle3", "boutonEchelle4"},
    };
    for (const QStringList &group : groups) {
        for (const QString &pressed : group) {
            press(pressed);
            for (const QString &button : group)
                EXPECT_EQ(find(button)->property("highlighted").toBool(), button == pressed)
                    << pressed.toStdString() << " then " << button.toStdString();
        }
    }
    for (const char *other : {"boutonDemarrer", "boutonPause", "boutonArreter", "boutonAide"})
        EXPECT_FALSE(find(other)->property("highlighted").toBool()) << other;
}

TEST_F(ControlPanel, ListsTheKeyboardShortcuts) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *list = find("raccourcis");
    ASSERT_NE(list, nullptr);
    QStringList texts;
    for (QQuickItem *child : list->childItems())
        texts << child->property("text").toString();
    for (const char *key : {"Entrée", "Échap", "Espace", "F5"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(key))) << key;
}

} // namespace
} // namespace movies_test
