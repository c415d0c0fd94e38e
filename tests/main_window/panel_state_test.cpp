// What the control-panel movie is told: the state in force after each route that changes it
// (keys, menu, commands, the stop at an animal change), once in full after loading, only
// what changed afterwards, and the discharge at every tick that runs the model.
#include "main_window/panel_state.h"
#include "main_window_fixture.h"

#include <QAction>
#include <functional>

namespace {

// The state variables among the panel's writes, in order ("frequence" and the
// loudspeaker's variables left out).
QStringList stateWrites(const QStringList &writes) {
    QStringList state;
    for (const QString &write : writes)
        if (!write.startsWith(QLatin1String("frequence=")) &&
            !write.startsWith(QLatin1String("hautParleur")))
            state << write;
    return state;
}

class PanelState : public MainWindowTest {
protected:
    QMap<QString, QString> told() const { return panel()->variables; }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), Qt::Key(key), modifiers);
    }
    void choose(toolkit::MenuItem *item) { item->action()->trigger(); }
};

TEST_F(PanelState, IsToldTheWholeStateOnceLoaded) {
    const QStringList writes = stateWrites(panel()->writes);
    EXPECT_EQ(writes,
              QStringList({"enregistrement=arrete", "animal=decerebre", "fibre=II", "echelle=2"}));
    // After the movie was set and played.
    EXPECT_EQ(panel()->calls.first(), "Movie=" + window->RepertoireCourant + "/menu_panel2.swf");
}

// Each row: a route, then the four variables as the panel must hold them. The rows run in
// order, each from the state the row before left.
TEST_F(PanelState, FollowsEveryRoute) {
    struct Step {
        const char *route;
        std::function<void()> act;
        const char *enregistrement, *animal, *fibre, *echelle;
    };
    const Step steps[] = {
        {"Return", [&] { press(Qt::Key_Return); }, "en_cours", "decerebre", "II", "2"},
        {"Space", [&] { press(Qt::Key_Space); }, "en_pause", "decerebre", "II", "2"},
        {"menu Etroite", [&] { choose(window->Etroite1); }, "en_pause", "decerebre", "II", "1"},
        {"command fibreIa", [&] { panel()->send("fibreIa"); }, "en_pause", "decerebre", "Ia", "1"},
        {"Space again", [&] { press(Qt::Key_Space); }, "en_cours", "decerebre", "Ia", "1"},
        {"Esc", [&] { press(Qt::Key_Escape); }, "arrete", "decerebre", "Ia", "1"},
        {"Space after a stop", [&] { press(Qt::Key_Space); }, "en_cours", "decerebre", "Ia", "1"},
        {"command echelle4", [&] { panel()->send("echelle4"); }, "en_cours", "decerebre", "Ia",
         "4"},
        {"command utiliser_chat_demedulle (stops)",
         [&] { panel()->send("utiliser_chat_demedulle"); }, "arrete", "demedulle", "Ia", "4"},
        {"Enter", [&] { press(Qt::Key_Enter, Qt::KeypadModifier); }, "en_cours", "demedulle", "Ia",
         "4"},
        {"menu Large", [&] { choose(window->Large1); }, "en_cours", "demedulle", "Ia", "3"},
        {"menu fibre motrice", [&] { choose(window->fibrem); }, "en_cours", "demedulle", "M", "3"},
        {"command pauserecord", [&] { panel()->send("pauserecord"); }, "en_pause", "demedulle", "M",
         "3"},
        {"menu Retirer le chat (stops)", [&] { choose(window->Retirerlechat1); }, "arrete", "aucun",
         "M", "3"},
        {"Return without an animal", [&] { press(Qt::Key_Return); }, "arrete", "aucun", "M", "3"},
        {"command startrecord without an animal", [&] { panel()->send("startrecord"); }, "arrete",
         "aucun", "M", "3"},
        {"command utiliser_chat_decerebre", [&] { panel()->send("utiliser_chat_decerebre"); },
         "arrete", "decerebre", "M", "3"},
        {"command startrecord", [&] { panel()->send("startrecord"); }, "en_cours", "decerebre", "M",
         "3"},
        {"command stoprecord", [&] { panel()->send("stoprecord"); }, "arrete", "decerebre", "M",
         "3"},
        {"menu Normale, fibre II",
         [&] {
             choose(window->Normale1);
             choose(window->fibreII);
         },
         "arrete", "decerebre", "II", "2"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.route);
        step.act();
        EXPECT_EQ(told().value("enregistrement"), step.enregistrement);
        EXPECT_EQ(told().value("animal"), step.animal);
        EXPECT_EQ(told().value("fibre"), step.fibre);
        EXPECT_EQ(told().value("echelle"), step.echelle);
    }
}

// On the 100 ms tick the panel is only told what changed; the choice of the animal already
// in force, a fibre choice repeated or a colour change tell it nothing.
TEST_F(PanelState, WritesOnlyWhatChanged) {
    panel()->writes.clear();
    window->fibreIIClick();
    window->Normale1Click();
    window->noir1Click();
    window->blanc1Click();
    window->stop1Click();
    window->Utiliserunchatdcrbr1Click();
    EXPECT_TRUE(stateWrites(panel()->writes).isEmpty()) << panel()->writes.join(' ').toStdString();

    window->Demarrer1Click();
    window->Demarrer1Click(); // a restart: still recording
    EXPECT_EQ(stateWrites(panel()->writes), QStringList({"enregistrement=en_cours"}));
    panel()->writes.clear();
    window->Utiliserunchatdmdull1Click();
    EXPECT_EQ(stateWrites(panel()->writes),
              QStringList({"enregistrement=arrete", "animal=demedulle"}));
}

// A write the movie control refuses is tried again at the next change, not lost.
TEST_F(PanelState, AFailedWriteIsTriedAgain) {
    panel()->failWrite = true;
    EXPECT_ANY_THROW(window->fibreIaClick());
    panel()->failWrite = false;
    window->Large1Click();
    EXPECT_EQ(told().value("fibre"), "Ia");
    EXPECT_EQ(told().value("echelle"), "3");
}

// Every tick that runs the model writes the discharge of the fibre under the electrodes, in
// impulses per second, the count that the sweep spaces the spikes by; a tick without an
// animal writes nothing.
TEST_F(PanelState, IsToldTheDischargeAtEveryTickOfTheModel) {
    apparatus()->variables["etirement"] = "4";
    auto frequencyWrites = [&] { return panel()->writes.filter(QStringLiteral("frequence=")); };
    struct Case {
        void (TFormKestrane::*choose)();
        const char *frequency;
    };
    // Stretch held at 4: Ia 4 div 5 + 5, II 2 × 4 + 5, motor round(tension / 5) with the
    // tension between 11 and 12.3 N on those ticks.
    const Case cases[] = {{&TFormKestrane::fibreIIClick, "frequence=13"},
                          {&TFormKestrane::fibreIaClick, "frequence=5"},
                          {&TFormKestrane::fibremClick, "frequence=2"}};
    for (const Case &c : cases) {
        (window.get()->*c.choose)();
        window->Timer1Timer(); // the first tick after a reset settles the adaptation
        panel()->writes.clear();
        for (int tick = 0; tick < 3; ++tick)
            window->Timer1Timer();
        EXPECT_EQ(frequencyWrites(), QStringList(3, QString::fromLatin1(c.frequency)));
    }
    // Recording or not, the same.
    window->fibreIIClick();
    window->Demarrer1Click();
    window->Timer1Timer();
    window->Timer1Timer();
    EXPECT_EQ(frequencyWrites().last(), "frequence=13");

    window->Retirerlechat1Click();
    panel()->writes.clear();
    window->Timer1Timer();
    EXPECT_TRUE(frequencyWrites().isEmpty());
}

TEST(PanelStateTexts, NameEachStateAsThePanelKnowsIt) {
    using model::Electrode;
    using ukestrane::panelState;
    EXPECT_EQ(panelState(1, false, false, Electrode::II, 8),
              (ukestrane::PanelState{"arrete", "decerebre", "II", "2"}));
    EXPECT_EQ(panelState(2, true, false, Electrode::Ia, 4),
              (ukestrane::PanelState{"en_cours", "demedulle", "Ia", "1"}));
    EXPECT_EQ(panelState(0, false, true, Electrode::Motor, 16),
              (ukestrane::PanelState{"en_pause", "aucun", "M", "4"}));
    EXPECT_EQ(panelState(1, false, false, Electrode::II, 12).echelle, "3");
}

} // namespace
