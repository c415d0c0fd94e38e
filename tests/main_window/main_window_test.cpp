// The main window's start, activation, shortcuts, modal windows, errors and closing.
#include "main_window/layout.h"
#include "main_window_fixture.h"
#include "toolkit/system.h"

#include <QDir>
#include <QFrame>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

namespace {

// One activation during creation; the title, frameless flag and 8-point font are set by then.
TEST_F(MainWindowTest, ActivationLaysOutAndStartsTheExperimentOnce) {
    EXPECT_EQ(window->activationCount(), 1);
    EXPECT_EQ(window->windowTitle(), QString("Dispositif de Kestrane"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->font().pointSize(), 8);

    const QString dir = QDir::toNativeSeparators(QDir::currentPath());
    EXPECT_EQ(window->RepertoireCourant, dir);
    // Each movie gets the file from the current folder in native separators, then Play, then
    // Focus, in that order.
    EXPECT_EQ(panel()->calls, QStringList({"Movie=" + dir + "/menu_panel2.swf", "Play", "Focus"}));
    EXPECT_EQ(apparatus()->calls,
              QStringList({"Movie=" + dir + "/kestrane_decerebre.swf", "Play", "Focus"}));
    EXPECT_EQ(window->Model.Preparation, 1);
    EXPECT_EQ(window->Sweep.PasTemporel, 8);
    EXPECT_FALSE(window->Sweep.Enregistrement);
    EXPECT_EQ(window->Sweep.DernierY, -1);
    // The model's reset by the activation is seen at the activation itself (the app's
    // start-up test): ticks have run since, the activation having come within the creation.

    const ukestrane::MainLayout expected = ukestrane::computeLayout(
        window->ClientArea->width(), window->ClientArea->height(), toolkit::screenSize().width());
    EXPECT_EQ(window->Panel1->geometry(), expected.Panel1);
    EXPECT_EQ(window->Panel2->geometry(), expected.Panel2);
    EXPECT_EQ(window->ImageOscilloE, expected.ImageOscilloE);
    EXPECT_EQ(window->ImageOscilloT, expected.ImageOscilloT);
    EXPECT_EQ(window->ImageOscilloN, expected.ImageOscilloN);
    EXPECT_EQ(window->Screens.E.width(), expected.ImageOscilloE.width());
    EXPECT_EQ(window->Screens.N.height(), expected.ImageOscilloN.height());

    // The movie controls fill their panels' interiors.
    EXPECT_EQ(apparatus()->geometry(), window->Panel1->contentsRect());
    EXPECT_EQ(panel()->geometry(), window->Panel2->contentsRect());
}

TEST_F(MainWindowTest, HiddenItemsAnswerTheirShortcuts) {
    // F5 copies the screens although "Tampon" is never shown.
    window->Screens.E.canvas().setPixel(3, 3, qRgb(1, 2, 3));
    QTest::keyClick(window.get(), Qt::Key_F5);
    const QPoint at = window->ImageOscilloE.topLeft() + QPoint(3, 3);
    EXPECT_EQ(window->ClientArea->kept().pixel(at), qRgb(1, 2, 3));

    // Shift+Ctrl+F shows the count item at the right end of the bar, once and for all.
    EXPECT_FALSE(window->N001->isVisible());
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(window->N001->isVisible());
    EXPECT_EQ(window->MainMenu1->widget()->actions().last(), window->N001->action());
    // A second press leaves the item visible and does not toggle it off.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(window->N001->isVisible());
    EXPECT_EQ(window->N001->caption(), QString("00"));

    // Shift+Ctrl+S shows the picture dialog modally.
    bool shown = false;
    // Scheduled before the key press, so the check runs inside the dialog's modal loop; after the
    // key returns, whileModal has closed the dialog.
    whileModal(ralouve.get(), [&] { shown = QApplication::activeModalWidget() == ralouve.get(); });
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ralouve->isVisible());
}

TEST_F(MainWindowTest, EscStopsTheRecordingAndClosesNothing) {
    // Return and keypad Enter start the recording; Escape and Space stop it, and Escape leaves the
    // window open.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(window->Sweep.Enregistrement);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->Sweep.Enregistrement);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(window->Sweep.Enregistrement);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_FALSE(window->Sweep.Enregistrement);
}

TEST_F(MainWindowTest, ShortcutsAreDeadWhileAModalWindowIsOpenButTheTimerTicks) {
    apparatus()->variables["etirement"] = "4";
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_TRUE(window->Sweep.Enregistrement);
    // Apparatus reads are counted from here, to show ticks kept reading while the dialog was open.
    const qsizetype readsBefore = apparatus()->reads.size();
    int positionsSeen = 0;
    whileModal(ralouve.get(), [&] {
        const int32_t position = window->Sweep.PositionBalayage;
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_Escape, Qt::NoModifier},
                    {Qt::Key_Space, Qt::NoModifier},
                    {Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier},
                    {Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier}};
        // All four shortcuts are sent to the main window while the dialog is modal; each must be
        // ignored.
        for (const auto &k : keys)
            QTest::keyClick(window.get(), k.key, k.modifiers);
        // At least two ticks behind the dialog.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->Sweep.PositionBalayage - position >= 16; }, 5000));
        positionsSeen = window->Sweep.PositionBalayage - position;
    });
    // Opens the dialog modally; the callback scheduled above runs inside its loop and closes it.
    window->Montrer1Click();
    EXPECT_TRUE(window->Sweep.Enregistrement); // Esc and Space did nothing
    EXPECT_FALSE(window->N001->isVisible());
    EXPECT_GE(apparatus()->reads.size() - readsBefore, 2);
    EXPECT_GE(positionsSeen, 16); // the recording went on behind the dialog
    EXPECT_EQ(window->activationCount(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Reactivating the window after the dialog closes must not rerun the activation work.
    EXPECT_EQ(window->activationCount(), 1);
}

TEST_F(MainWindowTest, AnErrorInATickIsShownAndTheProgramGoesOn) {
    apparatus()->variables["etirement"] = "6";
    // With reads failing and the timer left running, the next tick raises an error box.
    apparatus()->failRead = true;
    QString caption;
    int32_t stretchWhileFailing = -1;
    // After 300 ms, if the error box is up: note its title and the stretch, let reads succeed
    // again and accept the box, after which ticks resume.
    QTimer::singleShot(300, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            stretchWhileFailing = window->Model.Etirement; // the failed read changed nothing
            apparatus()->failRead = false;
            box->accept();
        }
    });
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !caption.isEmpty() && window->Model.Etirement == 6; }, 5000));
    EXPECT_EQ(caption, QString::fromUtf8("Expérience de Kestrane"));
    EXPECT_EQ(stretchWhileFailing, 0);
    EXPECT_EQ(window->Model.Etirement, 6);
    // Ticks after the recovery wrote the tension back to the apparatus.
    EXPECT_TRUE(apparatus()->variables.contains("tension"));
}

TEST_F(MainWindowTest, QuitterShrinksTheWindowThenClosesIt) {
    QSignalSpy closed(window.get(), &toolkit::Form::closed);
    QSize sizeAtClose;
    QObject::connect(window.get(), &toolkit::Form::closed, [&] { sizeAtClose = window->size(); });
    window->Quitter1Click();
    EXPECT_EQ(closed.count(), 1);
    // The window is already 50 by 50 when the closed signal fires, so the shrink happens before
    // the close.
    EXPECT_EQ(sizeAtClose, QSize(50, 50));
    EXPECT_FALSE(window->isVisible());
}

} // namespace
