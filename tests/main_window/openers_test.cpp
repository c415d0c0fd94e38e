// The openers of the auxiliary windows: each shows its window modally and returns when it
// closes, by each of the window's ways of closing.
#include "main_window_fixture.h"

#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

using Openers = MainWindowTest;

// Each case names an opener, the window it shows and one way of closing it. The opener does not
// return while its window is shown, so the closing is queued first and runs inside the modal loop.
TEST_F(Openers, EachWayOfClosingEndsTheModalShowing) {
    const struct {
        const char *name;
        // Opens the window and blocks until it closes.
        std::function<void(MainWindowTest &)> open;
        // The window the opener is expected to show.
        std::function<QWidget *(MainWindowTest &)> window;
        // The way of closing under test.
        std::function<void(MainWindowTest &)> close;
    } cases[] = {
        {"presentation, Esc", [](auto &t) { t.panel()->send("presenter_dispositif"); },
         [](auto &t) { return t.presentation.get(); },
         [](auto &t) { QTest::keyClick(t.presentation.get(), Qt::Key_Escape); }},
        {"presentation, &Quitter", [](auto &t) { t.panel()->send("aide"); },
         [](auto &t) { return t.presentation.get(); },
         [](auto &t) { t.presentation->Quitter1->action()->trigger(); }},
        {"presentation, fermer_xp", [](auto &t) { t.panel()->send("aide"); },
         [](auto &t) { return t.presentation.get(); },
         [](auto &t) { t.presentationMovie()->send("fermer_xp"); }},
        {"presentation, quitter", [](auto &t) { t.panel()->send("presenter_dispositif"); },
         [](auto &t) { return t.presentation.get(); },
         [](auto &t) { t.presentationMovie()->send("quitter", "x"); }},
        {"schema, Esc", [](auto &t) { t.panel()->send("plus_fuseau"); },
         [](auto &t) { return t.schema.get(); },
         [](auto &t) { QTest::keyClick(t.schema.get(), Qt::Key_Escape); }},
        {"schema, &Quitter", [](auto &t) { t.window->Ensavoirplus1Click(); },
         [](auto &t) { return t.schema.get(); },
         [](auto &t) { t.schema->Quitter1->action()->trigger(); }},
        {"schema, fermer_xp", [](auto &t) { t.panel()->send("plus_fuseau"); },
         [](auto &t) { return t.schema.get(); },
         [](auto &t) { t.schemaMovie()->send("fermer_xp"); }},
        {"picture, close box", [](auto &t) { t.window->Montrer1Click(); },
         [](auto &t) { return t.ralouve.get(); }, [](auto &t) { t.ralouve->close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *modal = c.window(*this);
        bool wasModal = false;
        bool closedByIt = false;
        // The zero-delay timer is queued before c.open, so it fires inside the modal loop. The
        // lambda captures locals by reference; it runs before c.open returns, while they are still
        // alive.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            wasModal = QApplication::activeModalWidget() == modal;
            c.close(*this);
            // Read right after the close step, so another later close cannot make the case pass.
            closedByIt = !modal->isVisible();
            // If this way of closing failed, the window is closed anyway so c.open returns and the
            // other cases still run.
            if (modal->isVisible())
                modal->close(); // let the test go on
        });
        c.open(*this);
        EXPECT_TRUE(wasModal);
        EXPECT_TRUE(closedByIt);
        EXPECT_FALSE(modal->isVisible());
        EXPECT_TRUE(window->isVisible());
    }
    // After all eight modal showings and closings, the count is still 1.
    EXPECT_EQ(window->activationCount(), 1);
}

// Set up before each opener, which blocks while its window is shown.
TEST_F(Openers, ThingsThatDoNotCloseTheWindows) {
    // The schema movie's "quitter" and the picture dialog's Esc close nothing.
    bool schemaStayed = false, pictureStayed = false;
    whileModal(schema.get(), [&] {
        schemaMovie()->send("quitter");
        // Lets any close queued by the command happen before visibility is read.
        QApplication::processEvents();
        schemaStayed = schema->isVisible();
    });
    window->Ensavoirplus1Click();
    whileModal(ralouve.get(), [&] {
        QTest::keyClick(ralouve.get(), Qt::Key_Escape);
        pictureStayed = ralouve->isVisible();
    });
    window->Montrer1Click();
    EXPECT_TRUE(schemaStayed);
    EXPECT_TRUE(pictureStayed);
}

// Commands reach the panel and apparatus movies while the picture window is modal. Afterwards
// recording has not started, the leg is not stretched, and "quitter" has not hidden the main
// window.
TEST_F(Openers, TheMainWindowsMoviesAreNotHeardWhileAModalWindowIsOpen) {
    whileModal(ralouve.get(), [&] {
        panel()->send("startrecord");
        panel()->send("quitter");
        apparatus()->send("pattetiree");
    });
    window->Montrer1Click();
    EXPECT_FALSE(window->Sweep.Enregistrement);
    EXPECT_FALSE(window->Model.PatteEtiree);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Openers, PresentationPlaysTheMovieItsOpenerNamedLast) {
    const QString dir = QDir::toNativeSeparators(QDir::currentPath());
    // "aide" must load aide.swf and "presenter_dispositif" kestrane_xp.swf. Each is followed by
    // Stop and Focus.
    for (const char *command : {"presenter_dispositif", "aide"}) {
        presentationMovie()->calls.clear();
        whileModal(presentation.get(), [] {});
        panel()->send(command);
        const QString file = QString(command) == "aide" ? "aide.swf" : "kestrane_xp.swf";
        EXPECT_EQ(presentationMovie()->calls,
                  QStringList({"Movie=" + dir + "/" + file, "Stop", "Focus"}));
    }
}

// The folder is changed while the window is open, but every movie path still uses dir, the folder
// current when the window opened. Each switch gives Movie, Play and Focus.
TEST_F(Openers, SchemaOpensOnTheSchemaAndSwitchesInTheFolderReadAtActivation) {
    const QString dir = QDir::toNativeSeparators(QDir::currentPath());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    whileModal(schema.get(), [&] {
        // Lets the window finish its opening calls before the folder changes.
        QTest::qWait(10);
        QDir::setCurrent(elsewhere.path()); // the folder changes while the window is open
        schemaMovie()->send("showphoto");
        schemaMovie()->send("showschema", "args");
        schemaMovie()->send("showphoto");
        // Restored before the window closes, so the reopening and later tests see dir.
        QDir::setCurrent(dir);
    });
    window->Ensavoirplus1Click();
    EXPECT_EQ(DossierSchema, dir);
    EXPECT_EQ(schemaMovie()->calls,
              QStringList({"Movie=" + dir + "/kestrane_schema.swf", "Play", "Focus",
                           "Movie=" + dir + "/kestrane_photo.swf", "Play", "Focus",
                           "Movie=" + dir + "/kestrane_schema.swf", "Play", "Focus",
                           "Movie=" + dir + "/kestrane_photo.swf", "Play", "Focus"}));
    // Reopened, it shows the schema again.
    schemaMovie()->calls.clear();
    // It was left on the photo, yet reopening starts on the schema movie.
    whileModal(schema.get(), [] {});
    window->Ensavoirplus1Click();
    ASSERT_FALSE(schemaMovie()->calls.isEmpty());
    EXPECT_EQ(schemaMovie()->calls.first(), "Movie=" + dir + "/kestrane_schema.swf");
}

// Sets an experiment, starts recording, then opens the presentation. Recording must go on behind
// it, and the animal, time scale and apparatus movie must be unchanged once it closes.
TEST_F(Openers, RecordingGoesOnBehindAndTheExperimentStaysAsItWas) {
    window->Utiliserunchatdmdull1Click();
    window->Large1Click();
    apparatus()->variables["etirement"] = "3";
    window->Demarrer1Click();
    const QString movie = apparatus()->Movie();
    int32_t advanced = 0;
    whileModal(presentation.get(), [&] {
        const int32_t before = window->Sweep.PositionBalayage;
        // At least two ticks behind the window.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->Sweep.PositionBalayage - before >= 24; }, 5000));
        // Kept for checking after the modal window has closed.
        advanced = window->Sweep.PositionBalayage - before;
    });
    panel()->send("aide");
    EXPECT_GE(advanced, 24);
    EXPECT_TRUE(window->Sweep.Enregistrement);
    EXPECT_EQ(window->Sweep.PasTemporel, 12);
    // 2 is the demedulle choice made above.
    EXPECT_EQ(window->Model.Preparation, 2);
    EXPECT_EQ(apparatus()->Movie(), movie);
    EXPECT_EQ(window->activationCount(), 1);
}

} // namespace
