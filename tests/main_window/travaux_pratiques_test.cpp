// The main window's Travaux pratiques: the loudspeaker and the exercises' window, from the
// control panel's commands and from their keys; the window is not modal, so the experiment
// goes on from the panel while it is open.
#include "main_window_fixture.h"
#include "sound/speaker.h"
#include "tp_window/utravauxpratiques.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using TravauxPratiques = MainWindowTest;

TEST_F(TravauxPratiques, ThePanelIsToldTheLoudspeakersState) {
    // No sound device on a build machine: unavailable, with the reason in one line.
    const bool available = window->HautParleur->isAvailable();
    EXPECT_EQ(panel()->variables.value("hautParleur"), available ? "coupe" : "indisponible");
    EXPECT_EQ(panel()->variables.value("hautParleurRaison"),
              window->HautParleur->unavailableReason());
    if (available)
        GTEST_SKIP() << "a sound device is present; it is never switched on by the tests";
    EXPECT_TRUE(window->HautParleur->unavailableReason().startsWith("Haut-parleur indisponible"));
    for (auto route : std::vector<std::function<void()>>{
             [&] { panel()->send("haut_parleur"); },
             [&] {
                 QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
             }}) {
        route();
        EXPECT_FALSE(window->HautParleur->isOn());
        EXPECT_EQ(panel()->variables.value("hautParleur"), "indisponible");
    }
}

TEST_F(TravauxPratiques, TheWindowOpensFromThePanelAndTheKeyAndIsNotModal) {
    EXPECT_EQ(window->FormTravauxPratiques, nullptr) << "made at its first opening";
    panel()->send("travaux_pratiques");
    ASSERT_NE(window->FormTravauxPratiques, nullptr);
    TFormTravauxPratiques *tp = window->FormTravauxPratiques;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tp));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The experiment goes on from the panel while the window is open.
    panel()->send("startrecord");
    EXPECT_TRUE(window->Sweep.Enregistrement);
    apparatus()->variables["etirement"] = "0";
    QTRY_VERIFY_WITH_TIMEOUT(window->KeptRecording.size() >= 3, 5000);
    panel()->send("stoprecord");

    // Closed, then opened by its key: the same window, with what was typed.
    tp->Nom->setText("Jeanne");
    tp->close();
    EXPECT_FALSE(tp->isVisible());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->FormTravauxPratiques, tp);
    EXPECT_TRUE(tp->isVisible());
    EXPECT_EQ(tp->Nom->text(), "Jeanne");
}

// The exercise checked against the recording the window keeps, the answer taken from
// cursor A on the paused recording.
TEST_F(TravauxPratiques, AnAnswerFromTheCursorOnTheKeptRecording) {
    apparatus()->variables["etirement"] = "0";
    panel()->send("startrecord");
    QTRY_VERIFY_WITH_TIMEOUT(window->KeptRecording.size() >= 25, 10000);
    panel()->send("pauserecord");
    ASSERT_FALSE(window->Sweep.Enregistrement);
    // Cursor A on the last point of the nerve screen (a click on a paused recording).
    const recording::Sample last = window->KeptRecording.at(window->KeptRecording.size() - 1);
    window->ClientAreaMouseDown(window->ImageOscilloT.topLeft() + QPoint(last.column, 20),
                                Qt::LeftButton, Qt::NoModifier);
    ASSERT_TRUE(window->readout().a && window->readout().a->sample);

    panel()->send("travaux_pratiques");
    TFormTravauxPratiques *tp = window->FormTravauxPratiques;
    tp->ListeExercices->setCurrentRow(0); // tone at rest
    ASSERT_EQ(tp->exercises()[0].id, "repos");
    QTest::mouseClick(tp->BoutonCurseurs, Qt::LeftButton);
    EXPECT_EQ(tp->Reponse->text(), "8");
    QTest::mouseClick(tp->BoutonVerifier, Qt::LeftButton);
    EXPECT_TRUE(tp->Verdict->text().startsWith(QString::fromUtf8("Réponse acceptée")))
        << tp->Verdict->text().toStdString();
    EXPECT_FALSE(tp->progress(0).screens.isNull());
}

} // namespace
