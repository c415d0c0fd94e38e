// The auxiliary windows as they are created: frames, titles, sizes, menus, pictures.
#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "tests/support/fake_movie.h"
#include "toolkit/system.h"

#include <QLabel>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds both full-screen windows and the picture dialog with fake movie controls, and checks what
// construction alone sets up: the global references, hidden state, frameless screen-sized frames,
// titles, panel colours, a bar showing only the Escape quit entry, and a fixed dialog around its
// 200 x 340 picture.
MovieFactory fakes() {
    return [](QWidget *panel) { return new FakeMovie(panel); };
}

TEST(AuxWindows, FullScreenWindowsCoverTheScreenWithTheirMenuAndPanel) {
    // Each window is given its global reference; the two checks below show that construction
    // points it at the new window.
    std::unique_ptr<TFormPresentationXP> presentation(
        new TFormPresentationXP(FormPresentationXP, fakes()));
    std::unique_ptr<TFormSchema> schema(new TFormSchema(FormSchema, fakes()));
    EXPECT_EQ(FormPresentationXP, presentation.get());
    EXPECT_EQ(FormSchema, schema.get());

    // Both windows are MovieWindows, so one table runs the same checks on each, with only the
    // title and panel colour differing.
    const struct {
        MovieWindow *window;
        const char *title;
        QColor panel;
    } cases[] = {
        {presentation.get(), "Présentation du dispositif", QColor(Qt::red)},
        {schema.get(), "FormSchema", QPalette().color(QPalette::Window)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_FALSE(c.window->isVisible()); // created hidden
        EXPECT_EQ(c.window->geometry(), QRect(QPoint(0, 0), toolkit::screenSize()));
        EXPECT_EQ(c.window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(c.window->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(c.window->Panel1->palette().color(QPalette::Window), c.panel);
        EXPECT_EQ(c.window->centralWidget(), c.window->Panel1);
        EXPECT_EQ(c.window->Quitter1->caption(), "&Quitter");
        EXPECT_EQ(c.window->Quitter1->shortcuts(), QList<QKeySequence>{Qt::Key_Escape});
        QStringList shownOnBar;
        // Hidden actions are skipped, so Quitter must be the only visible entry on the bar even
        // when the menu holds others.
        for (QAction *action : c.window->MainMenu1->widget()->actions())
            if (action->isVisible())
                shownOnBar << action->text();
        EXPECT_EQ(shownOnBar, QStringList{"&Quitter"});
    }
    // The presentation's Redim1 entry exists but is hidden, which is why the bar check filters on
    // visibility.
    EXPECT_FALSE(presentation->Redim1->isVisible());
    EXPECT_TRUE(presentation->NomFilm.isEmpty());
}

TEST(AuxWindows, PictureDialogIsFixedWithItsPicture) {
    std::unique_ptr<TFormRalouve> dialog(new TFormRalouve(FormRalouve));
    EXPECT_EQ(FormRalouve, dialog.get());
    EXPECT_EQ(dialog->windowTitle(), QString("Message du cobaye"));
    // 235 x 359 around a picture at (16, 16): 16 + 200 + 19 across and 16 + 340 + 3 down.
    EXPECT_EQ(dialog->size(), QSize(235, 359));
    // Equal minimum and maximum sizes keep the dialog from being resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->Image1->geometry(), QRect(16, 16, 200, 340));
    const QPixmap picture = dialog->Image1->pixmap();
    EXPECT_EQ(picture.size(), QSize(200, 340));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
}

} // namespace
