// A whole recorded sweep compared with reference pictures kept beside the tests.
//
// The stretch profile below runs through the model as the window's tick runs it, on the
// screens of the 1024 × 768 layout, black scheme, 8 pixels per tick, Ia fibre. On a
// mismatch the actual pictures and difference images (differing pixels in white over the
// dimmed reference) are written to <build>/tests/display/golden-out/ and the test fails.
// With KESTRANE_UPDATE_GOLDEN=1 the test writes the reference pictures instead. The labels
// in them are drawn by the machine's default font (DejaVu Sans, 8 points, 96 dpi here): a
// machine with another default font must regenerate them, after checking them by eye.
#include "model/apparatus_command.h"
#include "model/state.h"
#include "model/step.h"
#include "screens_fixture.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace display_test;

struct ProfileTick {
    int stretch;
    const char *command; // leg signal sent before the tick, or nullptr
};

// 84 ticks, one whole sweep (points at x = 16 … 680): a slow ramp held with the leg
// stretched, a quick release, a ramp to the top edge, a slow return.
std::vector<ProfileTick> stretchProfile() {
    std::vector<ProfileTick> ticks;
    const auto add = [&](int stretch, const char *command = nullptr) {
        ticks.push_back({stretch, command});
    };
    for (int i = 0; i < 5; ++i)
        add(0);
    for (int e = 1; e <= 10; ++e)
        add(e);
    add(10, "pattetiree");
    for (int i = 0; i < 14; ++i)
        add(10);
    add(10, "pattelachee");
    for (int i = 0; i < 4; ++i)
        add(10);
    add(5);
    add(0);
    for (int i = 0; i < 8; ++i)
        add(0);
    for (const int e : {3, 6, 9, 11, 11, 12, 11, 11})
        add(e);
    for (int e = 10; e >= 0; --e) {
        add(e);
        add(e);
    }
    while (ticks.size() < 84)
        add(2);
    return ticks;
}

QString goldenDir() {
    return QStringLiteral(KESTRANE_SOURCE_DIR "/tests/display/golden");
}

QString outputDir() {
    return QStringLiteral(KESTRANE_BINARY_DIR "/tests/display/golden-out");
}

QImage differenceImage(const QImage &expected, const QImage &actual) {
    QImage diff(expected.size(), QImage::Format_RGB32);
    for (int y = 0; y < diff.height(); ++y) {
        for (int x = 0; x < diff.width(); ++x) {
            const QRgb e = expected.pixel(x, y);
            diff.setPixel(x, y,
                          e == actual.pixel(x, y) ? qRgb(qRed(e) / 4, qGreen(e) / 4, qBlue(e) / 4)
                                                  : qRgb(255, 255, 255));
        }
    }
    return diff;
}

void compareWithGolden(const QImage &actual, const QString &name) {
    SCOPED_TRACE(name.toStdString());
    const QString path = goldenDir() + QStringLiteral("/%1.png").arg(name);
    if (qEnvironmentVariableIntValue("KESTRANE_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(actual.save(path)) << path.toStdString();
        return;
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "missing reference picture " << path.toStdString();
    const bool same = expected.size() == actual.size() && expected == actual;
    if (!same) {
        QDir().mkpath(outputDir());
        const QString out = outputDir() + QStringLiteral("/%1").arg(name);
        actual.save(out + QStringLiteral(".png"));
        if (expected.size() == actual.size()) {
            differenceImage(expected, actual).save(out + QStringLiteral("-diff.png"));
            ADD_FAILURE() << differences(expected, actual).size() << " pixels differ; see "
                          << out.toStdString() << "-diff.png";
        } else {
            ADD_FAILURE() << "size differs; see " << out.toStdString() << ".png";
        }
    }
}

TEST(Golden, RecordedSweepOfTheIaFibre) {
    model::ModelState state;
    state.Preparation = 1;
    model::resetModel(state);
    display::Screens screens;
    display::SweepState sweep;
    sweep.PasTemporel = 8;
    sweep.Enregistrement = true;
    const auto clearAll = [&] {
        clear(screens, sweep, display::Scheme::Black, model::Electrode::Ia);
    };
    clearAll();

    std::vector<int32_t> shown;
    for (const ProfileTick &t : stretchProfile()) {
        if (t.command != nullptr) {
            model::applyApparatusCommand(state, std::string_view(t.command));
        }
        const std::string text = std::to_string(t.stretch);
        const model::TickResult r = model::step(state, text, sweep.DernierY, model::Electrode::Ia);
        display::sweepStep(screens, sweep, state.Etirement, state.Tension, r.NombreImpulsions,
                           clearAll, [&](int32_t count) { shown.push_back(count); });
    }
    EXPECT_EQ(shown.size(), 84u);
    EXPECT_EQ(sweep.PositionBalayage, 672); // the last point at x = 680, no wrap yet

    compareWithGolden(screens.E.image(), QStringLiteral("stretch"));
    compareWithGolden(screens.T.image(), QStringLiteral("tension"));
    compareWithGolden(screens.N.image(), QStringLiteral("nerve"));
}

} // namespace
