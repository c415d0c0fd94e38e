/*
 * Builds the main window and the three auxiliary windows as start-up does, with a factory that
 * hands out FakeMovie controls and records each one in `movies` in creation order, so the four
 * accessors rely on the main window making the apparatus movie before the panel one, and both
 * before the presentation and schema windows. TearDown destroys the windows in reverse order and
 * then checks that no top-level widget is left visible. whileModal lets a test act from inside a
 * modal window's event loop.
 */
#pragma once
// The main window with fake movie controls, and the three auxiliary windows, as start-up
// creates them.

#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "main_window/ukestrane.h"
#include "tests/support/fake_movie.h"
#include "toolkit/error_box.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class MainWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        toolkit::setApplicationTitle(QString::fromUtf8("Expérience de Kestrane"));
        // Each window that asks for a movie gets a new FakeMovie parented to its panel; the index
        // in `movies` is the only way the tests tell them apart.
        auto factory = [this](QWidget *panel) {
            auto *movie = new FakeMovie(panel);
            movies.push_back(movie);
            return movie;
        };
        window.reset(new TFormKestrane(FormKestrane, factory));
        // Waiting for activation makes sure the activation work (layout and start of the
        // experiment) has run before any test looks at the window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ralouve.reset(new TFormRalouve(FormRalouve));
        presentation.reset(new TFormPresentationXP(FormPresentationXP, factory));
        schema.reset(new TFormSchema(FormSchema, factory));
        ASSERT_EQ(movies.size(), 4u);
    }

    // Auxiliary windows go first, the main window last, the reverse of their creation.
    void TearDown() override {
        schema.reset();
        presentation.reset();
        ralouve.reset();
        window.reset();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                    std::none_of(QApplication::topLevelWidgets().begin(),
                                 QApplication::topLevelWidgets().end(),
                                 [](QWidget *w) { return w->isVisible(); }));
    }

    FakeMovie *apparatus() const { return movies[0]; }
    FakeMovie *panel() const { return movies[1]; }
    FakeMovie *presentationMovie() const { return movies[2]; }
    FakeMovie *schemaMovie() const { return movies[3]; }

    // Runs `inside` once the window `modal` is shown modally, then closes it.
    void whileModal(QWidget *modal, std::function<void()> inside) {
        // A zero-delay single shot runs only once the event loop turns again, which is inside the
        // modal window's own loop; so whileModal must be called before the action that opens the
        // window. Closing the window if `inside` left it open lets that blocking call return.
        QTimer::singleShot(0, [modal, inside] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
            inside();
            if (modal->isVisible())
                modal->close();
        });
    }

    std::vector<FakeMovie *> movies;
    std::unique_ptr<TFormKestrane> window;
    std::unique_ptr<TFormRalouve> ralouve;
    std::unique_ptr<TFormPresentationXP> presentation;
    std::unique_ptr<TFormSchema> schema;
};
