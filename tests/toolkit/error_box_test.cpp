// The error box: an exception escaping a handler is shown in a box captioned with the
// application's title, and the event loop goes on.
#include "toolkit/error_box.h"
#include "toolkit/menu.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ErrorBox, HandlerExceptionIsShownAndTheLoopGoesOn) {
    toolkit::setApplicationTitle(QString::fromUtf8("Expérience de Kestrane"));
    QMainWindow window;
    auto *bar = new toolkit::MenuBar(&window);
    bar->root()->addItem("Tampon1", "Tampon", toolkit::MenuItem::Kind::Command,
                         [] { throw std::runtime_error("Échec de la copie"); },
                         {QKeySequence(Qt::Key_F5)});
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QString caption, text;
    int secondErrors = 0;
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        // A second error while the box is open does not open a second box.
        toolkit::runGuarded([&] {
            ++secondErrors;
            throw std::runtime_error("encore");
        });
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        box->accept();
    });
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(caption, QString::fromUtf8("Expérience de Kestrane"));
    EXPECT_EQ(text, QString::fromUtf8("Échec de la copie"));
    EXPECT_EQ(secondErrors, 1);

    bool later = false;
    QTimer::singleShot(0, [&] { later = true; });
    QTest::qWait(20);
    EXPECT_TRUE(later);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ErrorBox, NonStandardExceptionsAreShownToo) {
    QString text;
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
    toolkit::runGuarded([] { throw 42; });
    EXPECT_EQ(text, QString("Erreur inconnue."));
}

} // namespace
