// Modal showing: the opener waits in a nested loop; timers go on; the other window's
// shortcuts do nothing meanwhile; activation comes once per showing.
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/modal.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CountingForm : public toolkit::Form {
public:
    int activations = 0;
    int closes = 0;

protected:
    void onActivate() override { ++activations; }
    void onClose() override { ++closes; }
};

TEST(Modal, TimerTicksAndShortcutsAreBlockedUntilTheWindowCloses) {
    CountingForm main;
    auto *bar = new toolkit::MenuBar(&main);
    int starts = 0;
    bar->root()->addItem("Demarrer1", "Demarrer", toolkit::MenuItem::Kind::Command,
                         [&] { ++starts; }, {QKeySequence(Qt::Key_Return)});
    main.resize(400, 300);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(main.activations, 1);

    CountingForm dialog;
    dialog.resize(200, 100);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();

    bool returned = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&main, Qt::Key_Return); // shadowed by the modal window
        const int before = ticks;
        QTest::qWait(100);
        EXPECT_GT(ticks, before);
        EXPECT_FALSE(returned);
        dialog.close();
    });
    toolkit::showModal(&dialog);
    returned = true;

    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.closes, 1);
    EXPECT_EQ(dialog.activations, 1);
    // Back on the main window: no new activation of it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(main.activations, 1);
    QTest::keyClick(&main, Qt::Key_Return);
    EXPECT_EQ(starts, 1);

    // A second showing activates the dialog again, once.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.close();
    });
    toolkit::showModal(&dialog);
    EXPECT_EQ(dialog.activations, 2);
}

// A window shown filling the desktop is activated by its showing: the activation runs
// inside the call, and the system's activation event that follows raises nothing more.
TEST(Activation, ShowingFillingTheDesktopActivatesAtOnceAndOnce) {
    CountingForm window;
    window.showFillingDesktop();
    EXPECT_EQ(window.activations, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.activations, 1);
}

} // namespace
