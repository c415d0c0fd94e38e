// The movies' commands: every literal of both tables, with case variants, blanks, the
// other movie's literals and empty commands, each with several argument texts.
#include "main_window_fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <span>

namespace {

// Holds everything a movie command may change and is compared whole through the defaulted ==. A
// change to any field other than those a case expects fails the check.
struct Snapshot {
    int32_t preparation;
    QString animal, fibre, scale;
    int32_t step;
    bool recording;
    QString apparatusMovie;
    QString nomFilm;
    bool legHeld;
    QString modal; // the modal window shown, by object name, or ""

    bool operator==(const Snapshot &) const = default;
};

// Lets gtest print both snapshots when they differ.
std::ostream &operator<<(std::ostream &out, const Snapshot &s) {
    return out << "prep=" << s.preparation << " animal=" << s.animal.toStdString()
               << " fibre=" << s.fibre.toStdString() << " scale=" << s.scale.toStdString()
               << " step=" << s.step << " rec=" << s.recording
               << " movie=" << s.apparatusMovie.toStdString()
               << " nomFilm=" << s.nomFilm.toStdString() << " leg=" << s.legHeld
               << " modal=" << s.modal.toStdString();
}

// Returns the name of the first checked item of the submenu, or an empty string when none is
// checked.
QString checkedIn(const toolkit::MenuItem *submenu) {
    for (const toolkit::MenuItem *item : submenu->items())
        if (item->isChecked())
            return item->name();
    return QString();
}

class Commands : public MainWindowTest {
protected:
    // Animal, fibre and time scale are read from the checked menu items by object name.
    Snapshot snapshot() const {
        return {window->Model.Preparation,
                checkedIn(window->Chat1),
                checkedIn(window->Microlectrodes1),
                checkedIn(window->Echelletemporelle1),
                window->Sweep.PasTemporel,
                window->Sweep.Enregistrement,
                apparatus()->Movie(),
                presentation->NomFilm,
                window->Model.PatteEtiree,
                modalSeen};
    }

    // A state that every command can visibly change: spinal cat, Ia fibre, "Large",
    // a recording running, the leg held.
    void prepare() {
        // Starts from a state that most commands visibly change. NomFilm is set to avant and
        // modalSeen is cleared so that a command setting either one shows up.
        window->Utiliserunchatdmdull1Click();
        window->fibreIaClick();
        window->Large1Click();
        window->Demarrer1Click();
        window->Model.PatteEtiree = true;
        presentation->NomFilm = "avant";
        modalSeen.clear();
    }

    // Sends a command; closes whatever modal window it opens, noting which.
    void send(FakeMovie *movie, const QString &command, const QString &args) {
        // The zero-delay timers are queued before the command. If the command opens one of these
        // windows, they fire inside its event loop, note its name and close it so send returns.
        // Otherwise they fire in processEvents and find nothing visible.
        for (QWidget *modal :
             {static_cast<QWidget *>(presentation.get()), static_cast<QWidget *>(schema.get())}) {
            QTimer::singleShot(0, modal, [this, modal] {
                if (modal->isVisible()) {
                    modalSeen = modal->objectName();
                    modal->close();
                }
            });
        }
        movie->send(command, args);
        QApplication::processEvents();
    }

    QString modalSeen;
};

TEST_F(Commands, EachLiteralDoesItsOperationWhateverItsArguments) {
    // Expected movie paths are built from the current directory with native separators, as
    // apparatus()->Movie() reports them.
    const QString dir = QDir::toNativeSeparators(QDir::currentPath());
    using Change = std::function<void(Snapshot &)>;
    // Stopping ends the recording and releases the leg; stoprecord and each animal choice share
    // it.
    const auto stop = [](Snapshot &s) {
        s.recording = false;
        s.legHeld = false;
    };
    // Each command is listed with its sender and the fields it changes; only pattelachee and
    // pattetiree come from the apparatus. Menu names differ from the literals: fibreM checks
    // fibrem, and echelle1 to echelle4 check Etroite1, Normale1, Large1 and tlarge1 with steps 4,
    // 8, 12 and 16.
    const struct {
        const char *command;
        bool fromPanel;
        Change change;
    } cases[] = {
        {"fibreIa", true, [](Snapshot &s) { s.fibre = "fibreIa", s.legHeld = false; }},
        {"plus_fuseau", true, [](Snapshot &s) { s.modal = "FormSchema"; }},
        {"fibreII", true, [](Snapshot &s) { s.fibre = "fibreII", s.legHeld = false; }},
        {"fibreM", true, [](Snapshot &s) { s.fibre = "fibrem", s.legHeld = false; }},
        {"echelle1", true, [](Snapshot &s) { s.scale = "Etroite1", s.step = 4; }},
        {"echelle2", true, [](Snapshot &s) { s.scale = "Normale1", s.step = 8; }},
        {"echelle3", true, [](Snapshot &s) { s.scale = "Large1", s.step = 12; }},
        {"echelle4", true, [](Snapshot &s) { s.scale = "tlarge1", s.step = 16; }},
        {"stoprecord", true, stop},
        {"startrecord", true, [](Snapshot &s) { s.recording = true, s.legHeld = false; }},
        {"pauserecord", true, [](Snapshot &s) { s.recording = false; }},
        {"presenter_dispositif", true,
         [](Snapshot &s) { s.nomFilm = "kestrane_xp.swf", s.modal = "FormPresentationXP"; }},
        {"aide", true, [](Snapshot &s) { s.nomFilm = "aide.swf", s.modal = "FormPresentationXP"; }},
        {"retirer_chat", true,
         [&](Snapshot &s) {
             stop(s);
             s.preparation = 0, s.animal = "Retirerlechat1";
             s.apparatusMovie = dir + "/kestrane_vide.swf";
         }},
        {"utiliser_chat_decerebre", true,
         [&](Snapshot &s) {
             stop(s);
             s.preparation = 1, s.animal = "Utiliserunchatdcrbr1";
             s.apparatusMovie = dir + "/kestrane_decerebre.swf";
         }},
        {"utiliser_chat_demedulle", true,
         [&](Snapshot &s) {
             stop(s);
             s.preparation = 2, s.animal = "Utiliserunchatdmdull1";
             s.apparatusMovie = dir + "/kestrane_demedulle.swf";
         }},
        {"pattelachee", false, [](Snapshot &s) { s.legHeld = false; }},
        {"pattetiree", false, [](Snapshot &s) { s.legHeld = true; }},
    };
    // Arguments are ignored: empty text, a digit, another literal and blank-padded text must all
    // give the same effect.
    for (const char *args : {"", "1", "fibreIa", " n'importe quoi "}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.command << " / args=" << args);
            prepare();
            // prepare leaves the leg held, so pattetiree would change nothing; releasing the leg
            // first makes its effect visible.
            if (QString(c.command) == "pattetiree")
                window->Model.PatteEtiree = false;
            // The expectation starts from the actual state, so only the fields the case changes
            // may differ.
            Snapshot expected = snapshot();
            c.change(expected);
            send(c.fromPanel ? panel() : apparatus(), c.command, args);
            EXPECT_EQ(snapshot(), expected);
        }
    }
}

TEST_F(Commands, AnythingElseIsIgnored) {
    // The panel must leave its state alone for case variants, padded blanks, an out-of-range
    // scale, menu names such as fibrem and the apparatus's own literals. The apparatus likewise
    // ignores the panel's literals.
    const char *panelIgnores[] = {
        "fibrem",      "FibreIa",   "fibreIa ", " fibreIa",    "ECHELLE1",   "echelle5",
        "StartRecord", "quitter ",  "Quitter",  "aide\n",      "pattetiree", "pattelachee",
        "fermer_xp",   "showphoto", "",         "retirer chat"};
    const char *apparatusIgnores[] = {"startrecord", "quitter",    "fibreM",       "PatteEtiree",
                                      "pattetiree ", "pattelache", "retirer_chat", ""};
    for (const char *args : {"", "x"}) {
        for (bool fromPanel : {true, false}) {
            for (const char *command : fromPanel ? std::span<const char *const>(panelIgnores)
                                                 : std::span<const char *const>(apparatusIgnores)) {
                SCOPED_TRACE(testing::Message() << '"' << command << "\" from "
                                                << (fromPanel ? "panel" : "apparatus"));
                prepare();
                const Snapshot before = snapshot();
                send(fromPanel ? panel() : apparatus(), command, args);
                EXPECT_EQ(snapshot(), before);
                // The window stays open, so no variant of quitter closes it.
                EXPECT_TRUE(window->isVisible());
            }
        }
    }
}

TEST_F(Commands, AnimalChoiceStopsResetsAndReloadsEvenForTheSameAnimal) {
    window->Demarrer1Click();
    // Adaptation is changed first so that its reset to 1000 is seen. The apparatus calls are
    // cleared so that only those of this choice are compared, in order.
    window->Model.Adaptation = 3.0;
    apparatus()->calls.clear();
    panel()->send("utiliser_chat_decerebre");
    EXPECT_FALSE(window->Sweep.Enregistrement);
    EXPECT_EQ(window->Model.Adaptation, 1000.0);
    EXPECT_EQ(window->Sweep.DernierY, -1);
    const QString dir = QDir::toNativeSeparators(QDir::currentPath());
    EXPECT_EQ(apparatus()->calls,
              QStringList({"Movie=" + dir + "/kestrane_decerebre.swf", "Play", "Focus"}));
}

TEST_F(Commands, WithoutAnAnimalTheTickAndRecordingControlsDoNothing) {
    panel()->send("retirer_chat");
    // The apparatus's reads and writes are counted, then 250 ms pass. Unchanged counts show that
    // no tick ran while there was no animal.
    const qsizetype reads = apparatus()->reads.size();
    const qsizetype writes = apparatus()->writes.size();
    panel()->send("startrecord");
    EXPECT_FALSE(window->Sweep.Enregistrement);
    panel()->send("pauserecord");
    EXPECT_FALSE(window->Sweep.Enregistrement);
    QTest::qWait(250);
    EXPECT_EQ(apparatus()->reads.size(), reads);
    EXPECT_EQ(apparatus()->writes.size(), writes);
    // Choosing an animal again makes startrecord start a recording.
    panel()->send("utiliser_chat_demedulle");
    panel()->send("startrecord");
    EXPECT_TRUE(window->Sweep.Enregistrement);
}

TEST_F(Commands, FibreChoiceDuringARecordingClearsAndGoesOn) {
    // A stretch of 4 and a wait until the sweep has moved make the reset of PositionBalayage to 0
    // observable.
    apparatus()->variables["etirement"] = "4";
    window->Demarrer1Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Sweep.PositionBalayage > 0; }, 5000));
    panel()->send("fibreM");
    EXPECT_TRUE(window->Sweep.Enregistrement);
    EXPECT_EQ(window->Sweep.PositionBalayage, 0);
    EXPECT_TRUE(window->fibrem->isChecked());
    EXPECT_FALSE(window->fibreII->isChecked());
}

TEST_F(Commands, QuitterClosesTheMainWindow) {
    // The spy counts the closed signal. quitter must emit it once, whatever its argument, and hide
    // the window.
    QSignalSpy closed(window.get(), &toolkit::Form::closed);
    panel()->send("quitter", "tout de suite");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(50, 50));
}

TEST_F(Commands, ScreensAreCopiedAgainAfterAModalWindowCloses) {
    const QPoint at = window->ImageOscilloT.topLeft() + QPoint(5, 5);
    // The pixel is drawn on the T screen's canvas while the schema window is open. After
    // plus_fuseau opens and closes that window, the client area's kept copy must show the pixel.
    whileModal(schema.get(), [&] {
        // Something drawn on a screen while the window is open (a tick would do it).
        window->Screens.T.canvas().setPixel(5, 5, qRgb(9, 8, 7));
    });
    panel()->send("plus_fuseau");
    EXPECT_EQ(window->ClientArea->kept().pixel(at), qRgb(9, 8, 7));
}

} // namespace
