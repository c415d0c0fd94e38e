// The kept recording as the main window feeds it: the worked example's ticks equal the
// model's values, the time counts the paused ticks, a reset begins a new recording and a
// time-scale change a new sweep of the same recording.
#include "main_window_fixture.h"

#include <cmath>

namespace {

struct ExampleTick {
    const char *stretch;
    bool held;
    double tension; // four decimals
    int countII;
};

// A recording started just before tick 1; the stretch rises by 2 a tick to 8 and is held;
// the leg is held from tick 11 to 15; then the stretch falls.
const ExampleTick example[] = {
    {"0", false, 8, 5},        {"2", false, 10.625, 9},   {"4", false, 18.5, 13},
    {"6", false, 31.625, 17},  {"8", false, 50, 21},      {"8", false, 45.5, 21},
    {"8", false, 42.125, 21},  {"8", false, 39.5938, 21}, {"8", false, 37.6953, 21},
    {"8", false, 36.2715, 21}, {"8", true, 34.2036, 21},  {"8", true, 31.4027, 21},
    {"8", true, 26.802, 21},   {"8", true, 18.3515, 21},  {"8", true, 4, 21},
    {"8", false, 17.2602, 21}, {"8", false, 42.25, 21},   {"8", false, 41.625, 21},
    {"4", false, 8.6875, 13},  {"0", false, 7.0313, 5},   {"0", false, 7.5156, 5},
};

class KeptRecording : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        window->Timer1->stop();
    }

    void tick(const char *stretch, bool held = false) {
        window->FlashXPFSCommand(held ? "pattetiree" : "pattelachee", QString());
        apparatus()->variables["etirement"] = QString::fromLatin1(stretch);
        window->Timer1Timer();
    }
};

TEST_F(KeptRecording, TheWorkedExampleIsKeptAsTheModelComputesIt) {
    window->Demarrer1Click();
    for (const ExampleTick &t : example)
        tick(t.stretch, t.held);

    const recording::Recording &kept = window->KeptRecording;
    ASSERT_EQ(kept.size(), std::size(example));
    for (std::size_t i = 0; i < std::size(example); ++i) {
        SCOPED_TRACE(testing::Message() << "tick " << i + 1);
        const recording::Sample &s = kept.at(i);
        EXPECT_EQ(s.tick, int(i + 1));
        EXPECT_DOUBLE_EQ(s.time(), (i + 1) / 10.0);
        EXPECT_EQ(s.column, 8 + 8 * int(i + 1));
        EXPECT_DOUBLE_EQ(s.stretchMm(), std::atoi(example[i].stretch) / 2.0);
        EXPECT_NEAR(s.Tension, example[i].tension, 0.00005 + 1e-12);
        EXPECT_EQ(s.frequency(), example[i].countII);
        EXPECT_EQ(s.legHeld, example[i].held);
        EXPECT_EQ(s.Preparation, 1);
        EXPECT_EQ(s.fibre, model::Electrode::II);
        EXPECT_EQ(s.PasTemporel, 8);
    }
    // The first tick only places its points: no impulse drawn. The second draws spikes
    // every (10 × 8) div 9 = 8 columns.
    EXPECT_EQ(kept.at(0).impulses, 0);
    EXPECT_GT(kept.at(1).impulses, 0);
    EXPECT_EQ(kept.currentSweep().size(), std::size(example));
}

TEST_F(KeptRecording, PausedTicksCountInTheTimeAndResetsBeginANewRecording) {
    window->Demarrer1Click();
    tick("2");
    tick("4");
    window->Reprendrelenregistrement1Click(); // pause: the model goes on, nothing is kept
    tick("6");
    tick("6");
    window->Reprendrelenregistrement1Click();
    tick("6");
    ASSERT_EQ(window->KeptRecording.size(), 3u);
    EXPECT_EQ(window->KeptRecording.at(2).tick, 5);
    EXPECT_EQ(window->KeptRecording.at(2).column, 32); // the sweep went on one step

    window->Large1Click(); // a new sweep of the same recording
    tick("6");
    ASSERT_EQ(window->KeptRecording.size(), 4u);
    EXPECT_EQ(window->KeptRecording.at(3).PasTemporel, 12);
    EXPECT_EQ(window->KeptRecording.at(3).column, 20);
    EXPECT_EQ(window->KeptRecording.currentSweep().size(), 1u);

    window->stop1Click(); // the recording stays readable after a stop …
    EXPECT_EQ(window->KeptRecording.size(), 4u);
    window->fibreIaClick();
    window->Demarrer1Click(); // … until the next recording plots its first tick
    tick("6");
    ASSERT_EQ(window->KeptRecording.size(), 1u);
    EXPECT_EQ(window->KeptRecording.at(0).tick, 1);
    EXPECT_EQ(window->KeptRecording.at(0).fibre, model::Electrode::Ia);
}

} // namespace
