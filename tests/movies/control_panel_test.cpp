// The control panel: each button's command; what the panel shows is what the program writes
// (never a guess of its own); the first-minute guide; a column of groups that fits or
// scrolls.
#include "tests/movies/movie_fixture.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqml.h>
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
    bool marked(const char *name) { return find(name)->property("highlighted").toBool(); }
    // Presses a button; returns the one command it sent ("" when it sent none or several).
    QString press(const QString &button) {
        QQuickItem *item = find(button);
        if (!item)
            return {};
        movie.click(item);
        const QList<Command> commands = movie.takeCommands();
        return commands.size() == 1 && commands[0].args.isEmpty() ? commands[0].command : QString();
    }
    // Writes the variables as the program does, as texts.
    void tell(const char *recording, const char *animal, const char *fibre, const char *scale,
              const char *frequency) {
        movie.setVariable("enregistrement", QString::fromLatin1(recording));
        movie.setVariable("animal", QString::fromLatin1(animal));
        movie.setVariable("fibre", QString::fromLatin1(fibre));
        movie.setVariable("echelle", QString::fromLatin1(scale));
        movie.setVariable("frequence", QString::fromLatin1(frequency));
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
        {"boutonArcReflexe", "plus_fuseau"},
        {"boutonQuitter", "quitter"},
        {"boutonGarderTrace", "garder_trace"},
        {"boutonEffacerTrace", "effacer_trace"},
        {"boutonImage", "enregistrer_image"},
        {"boutonTableau", "exporter_csv"},
        {"boutonTravauxPratiques", "travaux_pratiques"},
        {"boutonHautParleur", "haut_parleur"},
    };
    for (const auto &[button, command] : table)
        EXPECT_EQ(press(button), command) << button.toStdString();
    // The button of "plus_fuseau" is named for what it opens: the reflex arc.
    EXPECT_EQ(shown("boutonArcReflexe"), QString::fromUtf8("Schéma de l’arc réflexe"));
}

TEST_F(ControlPanel, StartsInTheProgramsStartingState) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    EXPECT_EQ(shown("etatAnimal"), "chat décérébré");
    EXPECT_EQ(shown("etatFibre"), "fibre II");
    EXPECT_EQ(shown("etatEchelle"), "normale");
    EXPECT_EQ(shown("etatEnregistrement"), "arrêté");
    EXPECT_EQ(shown("etatFrequence"), "—"); // nothing written yet
    EXPECT_TRUE(marked("boutonChatDecerebre"));
    EXPECT_TRUE(marked("boutonFibreII"));
    EXPECT_TRUE(marked("boutonEchelle2"));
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

// The panel shows the program's word, and pressing a button changes nothing by itself: a
// start refused for want of an animal, or a recording started with Entrée, shows as it is.
TEST_F(ControlPanel, ShowsWhatTheProgramWritesAndNothingElse) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    struct Told {
        const char *recording, *animal, *fibre, *scale, *frequency;
        const char *shownRecording, *shownAnimal, *shownFibre, *shownScale, *shownFrequency;
        const char *animalButton, *fibreButton, *scaleButton;
    };
    const Told rows[] = {
        {"en_cours", "decerebre", "Ia", "1", "26", "en cours", "chat décérébré", "fibre Ia",
         "étroite", "26\u00a0imp/s", "boutonChatDecerebre", "boutonFibreIa", "boutonEchelle1"},
        {"en_pause", "demedulle", "M", "3", "0", "en pause",
         "chat spinal (moelle épinière sectionnée)", "fibre motrice", "large", "0\u00a0imp/s",
         "boutonChatDemedulle", "boutonFibreMotrice", "boutonEchelle3"},
        {"arrete", "aucun", "II", "4", "13", "arrêté", "aucun animal", "fibre II", "très large",
         "—", "boutonRetirerChat", "boutonFibreII", "boutonEchelle4"},
        {"arrete", "decerebre", "II", "2", "abc", "arrêté", "chat décérébré", "fibre II", "normale",
         "—", "boutonChatDecerebre", "boutonFibreII", "boutonEchelle2"},
    };
    const QStringList groups[] = {
        {"boutonRetirerChat", "boutonChatDecerebre", "boutonChatDemedulle"},
        {"boutonFibreIa", "boutonFibreII", "boutonFibreMotrice"},
        {"boutonEchelle1", "boutonEchelle2", "boutonEchelle3", "boutonEchelle4"},
    };
    for (const Told &row : rows) {
        SCOPED_TRACE(testing::Message() << row.recording << ' ' << row.animal << ' ' << row.fibre
                                        << ' ' << row.scale << ' ' << row.frequency);
        tell(row.recording, row.animal, row.fibre, row.scale, row.frequency);
        EXPECT_EQ(shown("etatEnregistrement"), QString::fromUtf8(row.shownRecording));
        EXPECT_EQ(shown("etatAnimal"), QString::fromUtf8(row.shownAnimal));
        EXPECT_EQ(shown("etatFibre"), QString::fromUtf8(row.shownFibre));
        EXPECT_EQ(shown("etatEchelle"), QString::fromUtf8(row.shownScale));
        EXPECT_EQ(shown("etatFrequence"), QString::fromUtf8(row.shownFrequency));
        // Exactly one button marked per group: the one in force.
        const char *inForce[] = {row.animalButton, row.fibreButton, row.scaleButton};
        for (int g = 0; g < 3; ++g)
            for (const QString &button : groups[g])
                EXPECT_EQ(marked(button.toLatin1().constData()), button == inForce[g])
                    << button.toStdString();

        // Every button of the panel sends its command and leaves the state alone.
        for (const char *button : {"boutonDemarrer", "boutonPause", "boutonArreter",
                                   "boutonRetirerChat", "boutonFibreIa", "boutonEchelle4"})
            EXPECT_FALSE(press(QString::fromLatin1(button)).isEmpty()) << button;
        EXPECT_EQ(shown("etatEnregistrement"), QString::fromUtf8(row.shownRecording));
        EXPECT_EQ(shown("etatAnimal"), QString::fromUtf8(row.shownAnimal));
        EXPECT_EQ(shown("etatFibre"), QString::fromUtf8(row.shownFibre));
        EXPECT_EQ(shown("etatEchelle"), QString::fromUtf8(row.shownScale));
    }
    EXPECT_TRUE(movie.problems().isEmpty()) << movie.problems().join('\n').toStdString();
}

// The guide goes away at the first recording (not at a pause), and stays away; or at a click
// on it or on its close button.
TEST_F(ControlPanel, TheGuideGoesAwayAtTheFirstRecordingOrOnAClick) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *guide = find("guide");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(PlayedMovie::shown(guide));
    EXPECT_TRUE(marked("boutonDemarrer")) << "the guide's first step";
    tell("en_pause", "decerebre", "II", "2", "13");
    EXPECT_TRUE(PlayedMovie::shown(guide));
    tell("en_cours", "decerebre", "II", "2", "13");
    EXPECT_FALSE(PlayedMovie::shown(guide));
    EXPECT_FALSE(marked("boutonDemarrer"));
    tell("arrete", "decerebre", "II", "2", "13");
    EXPECT_FALSE(PlayedMovie::shown(guide));

    for (const char *where : {"boutonFermerGuide", "guide"}) {
        PlayedMovie other("menu_panel2.qml");
        QQuickItem *otherGuide = other.item("guide");
        ASSERT_NE(otherGuide, nullptr);
        other.click(other.item(QString::fromLatin1(where)));
        EXPECT_FALSE(PlayedMovie::shown(otherGuide)) << where;
        EXPECT_TRUE(other.takeCommands().isEmpty()) << where;
    }
}

// The column scrolls exactly when its groups are taller than the stage; a group added to
// the column makes it scroll, every button of the panel can still be scrolled to and pressed, and
// the quit button stays in sight.
TEST_F(ControlPanel, ItsColumnOfGroupsFitsOrScrolls) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    auto *stage = qobject_cast<QQuickItem *>(movie.root());
    QQuickItem *column = find("groupes");
    QQuickItem *scroller = find("defilement");
    ASSERT_TRUE(column && scroller);
    movie.setVariable("guideOuvert", "false");
    // The "Mesures" and "Travaux pratiques" groups make the column taller than the stage:
    // it scrolls from the start.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return scroller->property("interactive").toBool() ==
               (column->height() + 20 > scroller->height());
    }));

    QQmlComponent component(qmlEngine(movie.root()));
    component.setData("import QtQuick\nimport QtQuick.Layouts\n"
                      "GroupePanneau { titre: \"Un groupe de plus\"\n"
                      "  Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 400 } }",
                      QUrl::fromLocalFile(movieFolder() + QStringLiteral("/GroupeEssai.qml")));
    QObject *added = component.create(qmlContext(column));
    ASSERT_NE(added, nullptr) << component.errorString().toStdString();
    qobject_cast<QQuickItem *>(added)->setParentItem(column);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scroller->property("interactive").toBool(); }));

    for (QQuickItem *control : movie.controls()) {
        if (!PlayedMovie::shown(control))
            continue;
        movie.scrollIntoView(control);
        const QRectF place =
            control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        const QRectF view =
            scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
        const QQuickItem *quit = movie.item("boutonQuitter");
        EXPECT_TRUE(control == quit || view.contains(place)) << control->objectName().toStdString();
        EXPECT_TRUE(QRectF(0, 0, stage->width(), stage->height()).contains(place));
    }
    delete added;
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
    // F5 has one name everywhere: the help and the presentation say the same.
    EXPECT_TRUE(texts.contains(QString::fromUtf8("recopier les écrans")));
}

} // namespace
} // namespace movies_test
