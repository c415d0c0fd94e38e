// The apparatus movies: the stretch set by dragging and by the ramps, always held as integer
// text in "etirement"; the leg held and released; the tension written by the program shown
// on the gauge; the drawing following the stretch.
#include "tests/movies/movie_fixture.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace movies_test {
namespace {

// "kestrane_decerebre.qml" gives "decerebre".
std::string preparationName(const testing::TestParamInfo<const char *> &movieFile) {
    const std::string file = movieFile.param;
    return file.substr(9, file.find('.') - 9);
}

const QRegularExpression wholeUnits(QStringLiteral("^(10|[0-9])$"));

class Apparatus : public testing::TestWithParam<const char *> {
protected:
    // Stopped: the student's actions work whatever "playing" is.
    PlayedMovie movie{GetParam(), false};

    QQuickItem *find(const char *name) {
        QQuickItem *found = movie.item(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Where the middle of the slider's handle stands for a stretch value.
    QPointF handleCentre(QQuickItem *slider, double value) {
        auto *handle = slider->property("handle").value<QQuickItem *>();
        const double left = slider->property("leftPadding").toDouble();
        const double available = slider->property("availableWidth").toDouble();
        const double x = left + value / 10.0 * (available - handle->width()) + handle->width() / 2;
        const double y = handle->y() + handle->height() / 2;
        return slider->mapToScene(QPointF(x, y));
    }

    // Samples "etirement" every 25 ms until it reads `target` or `limitMs` have passed.
    // Returns the samples and, through elapsedMs, when the target was first read.
    QStringList follow(const QString &target, int limitMs, qint64 *elapsedMs) {
        QStringList samples;
        QElapsedTimer clock;
        clock.start();
        *elapsedMs = -1;
        while (clock.elapsed() < limitMs) {
            QTest::qWait(25);
            samples << movie.variable("etirement");
            if (samples.last() == target) {
                *elapsedMs = clock.elapsed();
                break;
            }
        }
        return samples;
    }
};

TEST_P(Apparatus, StartsAtRestWithIntegerText) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    EXPECT_EQ(movie.variable("etirement"), "0");
    EXPECT_EQ(movie.variable("tension"), "");
    EXPECT_EQ(find("affichageEtirement")->property("text").toString(), "0\u00a0mm");
}

TEST_P(Apparatus, DraggingTheSliderSetsWholeUnits) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *slider = find("curseurEtirement");
    ASSERT_NE(slider, nullptr);

    // Drag from 0 to 10 in small steps, then back to 3.
    QTest::mousePress(&movie.window(), Qt::LeftButton, {}, handleCentre(slider, 0).toPoint());
    int previous = 0;
    for (double value = 0.25; value <= 10.0; value += 0.25) {
        QTest::mouseMove(&movie.window(), handleCentre(slider, value).toPoint());
        const QString text = movie.variable("etirement");
        ASSERT_TRUE(wholeUnits.match(text).hasMatch()) << text.toStdString();
        EXPECT_GE(text.toInt(), previous) << "at " << value;
        previous = text.toInt();
    }
    EXPECT_EQ(movie.variable("etirement"), "10");
    EXPECT_EQ(find("affichageEtirement")->property("text").toString(), "5\u00a0mm");
    QTest::mouseMove(&movie.window(), handleCentre(slider, 3).toPoint());
    QTest::mouseRelease(&movie.window(), Qt::LeftButton, {}, handleCentre(slider, 3).toPoint());
    EXPECT_EQ(movie.variable("etirement"), "3");
    EXPECT_EQ(find("affichageEtirement")->property("text").toString(),
              "1" + QLocale().decimalPoint() + "5\u00a0mm");
    EXPECT_TRUE(movie.takeCommands().isEmpty()) << "stretching sends no command";
    EXPECT_TRUE(movie.problems().isEmpty()) << movie.problems().join('\n').toStdString();
}

TEST_P(Apparatus, DrawingFollowsTheStretch) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *slider = find("curseurEtirement");
    QQuickItem *carriage = find("chariot");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(carriage, nullptr);
    QQuickItem *muscle = movie.item("muscle"); // no muscle without an animal
    const double carriageAtRest = carriage->x();
    const double muscleAtRest = muscle ? muscle->property("fin").toDouble() : 0;

    QTest::mousePress(&movie.window(), Qt::LeftButton, {}, handleCentre(slider, 0).toPoint());
    for (double value = 1; value <= 8; value += 1)
        QTest::mouseMove(&movie.window(), handleCentre(slider, value).toPoint());
    QTest::mouseRelease(&movie.window(), Qt::LeftButton, {}, handleCentre(slider, 8).toPoint());
    ASSERT_EQ(movie.variable("etirement"), "8");

    EXPECT_DOUBLE_EQ(carriage->x() - carriageAtRest, 8 * 4.0);
    if (muscle) {
        EXPECT_DOUBLE_EQ(muscle->property("fin").toDouble() - muscleAtRest, 8 * 4.0);
    }
}

// The slow and the fast ramp reach 8 units by whole steps, never going back; the slow one
// takes its 4 seconds (it cannot arrive before 3.75 s, when its value first rounds to 8),
// the fast one arrives long before. The ramps back to 0 do the same downwards.
TEST_P(Apparatus, RampsRunAtTheirOwnSpeedInWholeSteps) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    struct Ramp {
        const char *button;
        const char *target;
        bool slow;
    };
    const Ramp ramps[] = {
        {"boutonEtirerLentement", "8", true},
        {"boutonRamenerVite", "0", false},
        {"boutonEtirerVite", "8", false},
        {"boutonRamenerLentement", "0", true},
    };
    for (const Ramp &ramp : ramps) {
        SCOPED_TRACE(ramp.button);
        const int start = movie.variable("etirement").toInt();
        const int direction = QString::fromLatin1(ramp.target).toInt() > start ? 1 : -1;
        QQuickItem *button = find(ramp.button);
        ASSERT_NE(button, nullptr);
        movie.click(button);
        qint64 reachedMs = 0;
        const QStringList samples = follow(QString::fromLatin1(ramp.target), 9000, &reachedMs);
        ASSERT_GE(reachedMs, 0) << samples.join(' ').toStdString();
        int previous = start;
        QSet<int> seen;
        for (const QString &sample : samples) {
            ASSERT_TRUE(wholeUnits.match(sample).hasMatch()) << sample.toStdString();
            EXPECT_GE(direction * (sample.toInt() - previous), 0)
                << samples.join(' ').toStdString();
            previous = sample.toInt();
            seen.insert(previous);
        }
        if (ramp.slow) {
            EXPECT_GE(reachedMs, 3700);
            // Two units a second, sampled every 25 ms: every value shows on the way.
            for (int value = 0; value <= 8; ++value)
                EXPECT_TRUE(seen.contains(value) || value == start) << value;
        } else {
            EXPECT_LT(reachedMs, 3000);
        }
        // It stays there.
        QTest::qWait(200);
        EXPECT_EQ(movie.variable("etirement"), ramp.target);
    }
    EXPECT_TRUE(movie.takeCommands().isEmpty()) << "ramps send no command";
}

TEST_P(Apparatus, DraggingStopsARunningRamp) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *slider = find("curseurEtirement");
    movie.click(find("boutonEtirerLentement"));
    QTest::qWait(700);
    const int during = movie.variable("etirement").toInt();
    EXPECT_GT(during, 0);
    EXPECT_LT(during, 8);
    QTest::mousePress(&movie.window(), Qt::LeftButton, {}, handleCentre(slider, during).toPoint());
    QTest::mouseMove(&movie.window(), handleCentre(slider, 1).toPoint());
    QTest::mouseRelease(&movie.window(), Qt::LeftButton, {}, handleCentre(slider, 1).toPoint());
    EXPECT_EQ(movie.variable("etirement"), "1");
    QTest::qWait(1200);
    EXPECT_EQ(movie.variable("etirement"), "1");
}

TEST_P(Apparatus, ShowsTheTensionThatTheProgramWrites) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *readout = find("affichageTension");
    QQuickItem *needle = find("aiguille");
    ASSERT_NE(readout, nullptr);
    ASSERT_NE(needle, nullptr);
    struct Case {
        const char *text;
        const char *shown;
        double angle; // 0 N at 150 degrees, 80 N at 390
    };
    const Case cases[] = {
        {"42,2 N", "42,2\u00a0N", 150 + 240 * 42.2 / 80},
        {"8 N", "8\u00a0N", 150 + 240 * 8.0 / 80},
        {"10.6 N", "10.6\u00a0N", 150 + 240 * 10.6 / 80},
        {"250 N", "250\u00a0N", 390}, // beyond the dial: the needle stops at its end
        {"-3 N", "-3\u00a0N", 150},
        {"", "—", 150}, // nothing written yet
        {"abc", "—", 150},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        movie.setVariable("tension", QString::fromUtf8(c.text));
        EXPECT_EQ(readout->property("text").toString(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return qAbs(needle->rotation() - c.angle) < 0.01; }, 2000))
            << needle->rotation() << " instead of " << c.angle;
    }
    EXPECT_TRUE(movie.problems().isEmpty()) << movie.problems().join('\n').toStdString();
}

// Nothing moves by itself: once loaded and playing, the movie draws no frame while the
// stretch stands still, even with the program writing the same tension at every tick. A
// ramp draws (the counter sees frames), lights the motor, and the drawing rests again at
// its end.
TEST_P(Apparatus, RestsWhenNothingMoves) {
    PlayedMovie playing(GetParam(), true);
    ASSERT_TRUE(playing.loaded()) << playing.problems().join('\n').toStdString();
    int frames = 0;
    QObject::connect(&playing.window(), &QQuickWindow::afterRendering, &playing.window(),
                     [&] { ++frames; });
    QQuickItem *light = playing.item("voyantMoteur");
    ASSERT_NE(light, nullptr);
    const QColor lightAtRest = light->property("color").value<QColor>();
    // Settled: the first frames are drawn, the tension shown.
    playing.setVariable("tension", QStringLiteral("8 N"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames > 0; }));
    QTest::qWait(300);

    frames = 0;
    for (int tick = 0; tick < 10; ++tick) {
        playing.setVariable("tension", QStringLiteral("8 N"));
        QTest::qWait(100);
    }
    EXPECT_EQ(frames, 0) << "frames drawn in one second at rest";

    playing.click(playing.item("boutonEtirerLentement"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return light->property("color").value<QColor>() != lightAtRest; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return playing.variable("etirement") == "8"; }, 8000));
    EXPECT_GT(frames, 5);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return light->property("color").value<QColor>() == lightAtRest; }, 2000));
    QTest::qWait(300);
    frames = 0;
    QTest::qWait(1000);
    EXPECT_EQ(frames, 0) << "frames drawn in one second after the ramp";
}

// "jauge de force" follows the gauge and "moteur" stays by the motor: at no stretch do the
// two run into each other, and both stay in the drawing.
TEST_P(Apparatus, TheLabelsOfTheGaugeAndTheMotorNeverMeet) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *scene = find("scene");
    QQuickItem *gauge = find("legendeJauge");
    QQuickItem *motor = find("legendeMoteur");
    ASSERT_TRUE(scene && gauge && motor);
    auto place = [&](QQuickItem *label) {
        return label->mapRectToItem(scene, QRectF(0, 0, label->width(), label->height()));
    };
    for (int stretch = 0; stretch <= 10; ++stretch) {
        SCOPED_TRACE(stretch);
        scene->setProperty("etirement", stretch);
        EXPECT_FALSE(place(gauge).adjusted(-2, -2, 2, 2).intersects(place(motor)));
        for (QQuickItem *label : {gauge, motor})
            EXPECT_TRUE(QRectF(0, 0, scene->width(), scene->height()).contains(place(label)));
    }
}

INSTANTIATE_TEST_SUITE_P(Movies, Apparatus,
                         testing::Values("kestrane_decerebre.qml", "kestrane_demedulle.qml",
                                         "kestrane_vide.qml"),
                         preparationName);

// The leg: held, then let go; each press sends its command, again when repeated, so that
// the program can be told again after a reset cleared its flag. There is nothing to hold
// at 0 mm: the button waits for a stretch, and a leg brought back to 0 mm is let go.
class AnimalApparatus : public testing::TestWithParam<const char *> {};

TEST_P(AnimalApparatus, HoldsAndReleasesTheLeg) {
    PlayedMovie movie(GetParam());
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *hold = movie.item("boutonMaintenir");
    QQuickItem *release = movie.item("boutonLacher");
    QQuickItem *lock = movie.item("verrou");
    ASSERT_TRUE(hold && release && lock);
    EXPECT_FALSE(lock->isVisible());
    EXPECT_FALSE(hold->isEnabled()) << "nothing to hold at 0 mm";
    movie.click(hold);
    EXPECT_TRUE(movie.takeCommands().isEmpty());

    movie.click(movie.item("boutonEtirerVite"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return movie.variable("etirement") == "8"; }, 5000));
    EXPECT_TRUE(hold->isEnabled());

    const struct {
        QQuickItem *button;
        const char *command;
        bool held;
    } steps[] = {{hold, "pattetiree", true},
                 {hold, "pattetiree", true},
                 {release, "pattelachee", false},
                 {release, "pattelachee", false},
                 {hold, "pattetiree", true}};
    for (const auto &step : steps) {
        movie.click(step.button);
        const QList<Command> commands = movie.takeCommands();
        ASSERT_EQ(commands.size(), 1);
        EXPECT_EQ(commands[0].command, step.command);
        EXPECT_EQ(commands[0].args, "");
        EXPECT_EQ(lock->isVisible(), step.held);
        EXPECT_EQ(hold->property("highlighted").toBool(), step.held);
    }

    // Held, then brought back to 0 mm: the leg is let go once, at 0 mm.
    movie.click(movie.item("boutonRamenerLentement"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return movie.variable("etirement") == "0"; }, 8000));
    const QList<Command> commands = movie.takeCommands();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].command, "pattelachee");
    EXPECT_FALSE(lock->isVisible());
    EXPECT_FALSE(hold->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Movies, AnimalApparatus,
                         testing::Values("kestrane_decerebre.qml", "kestrane_demedulle.qml"),
                         preparationName);

TEST(EmptyApparatus, OffersNoLegToHold) {
    PlayedMovie movie("kestrane_vide.qml");
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    EXPECT_FALSE(PlayedMovie::shown(movie.item("boutonMaintenir")));
    EXPECT_FALSE(PlayedMovie::shown(movie.item("boutonLacher")));
    EXPECT_EQ(movie.item("muscle"), nullptr);
}

} // namespace
} // namespace movies_test
