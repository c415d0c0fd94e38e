// Start-up: the four windows in their order, and the main window's first activation within
// its own creation, before the three other windows exist.
#include "app/startup.h"
#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "tests/support/fake_movie.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(StartUp, TheMainWindowIsActivatedWithinItsCreationBeforeTheOtherWindowsExist) {
    std::vector<FakeMovie *> movies;
    // What the activation saw when it loaded its first movie.
    bool loaded = false;
    bool mainReferenceIsThisWindow = false, othersUnset = false;
    size_t controlsThen = 0;
    double adaptationThen = 0;
    auto factory = [&](QWidget *panel) {
        auto *movie = new FakeMovie(panel);
        movie->onCall = [&, movie](const QString &call) {
            if (loaded || !call.startsWith(QLatin1String("Movie=")))
                return;
            loaded = true;
            mainReferenceIsThisWindow = FormKestrane && FormKestrane == movie->window();
            othersUnset = !FormRalouve && !FormPresentationXP && !FormSchema;
            controlsThen = movies.size();
            if (FormKestrane)
                adaptationThen = FormKestrane->Model.Adaptation;
        };
        movies.push_back(movie);
        return movie;
    };
    FormRalouve = nullptr;
    FormPresentationXP = nullptr;
    FormSchema = nullptr;

    app::Windows windows = app::createWindows(factory);
    // No event loop has run yet: the activation came from the creation itself.
    EXPECT_EQ(windows.main->activationCount(), 1);
    EXPECT_EQ(windows.main->Model.Preparation, 1);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(mainReferenceIsThisWindow);
    EXPECT_TRUE(othersUnset);
    EXPECT_EQ(controlsThen, 2u); // the main window's two movie controls, no other
    EXPECT_EQ(adaptationThen, 1000.0); // the model was reset before the movies loaded
    EXPECT_TRUE(windows.main->isVisible());

    // Then the three others, each reference set, all hidden; their movies untouched.
    EXPECT_EQ(FormKestrane, windows.main.get());
    EXPECT_EQ(FormRalouve, windows.picture.get());
    EXPECT_EQ(FormPresentationXP, windows.presentation.get());
    EXPECT_EQ(FormSchema, windows.schema.get());
    EXPECT_FALSE(windows.picture->isVisible());
    EXPECT_FALSE(windows.presentation->isVisible());
    EXPECT_FALSE(windows.schema->isVisible());
    ASSERT_EQ(movies.size(), 4u);
    EXPECT_TRUE(movies[2]->calls.isEmpty());
    EXPECT_TRUE(movies[3]->calls.isEmpty());

    // The system's activation, when the event loop delivers it, is not a second one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.main.get()));
    EXPECT_EQ(windows.main->activationCount(), 1);
}

} // namespace
