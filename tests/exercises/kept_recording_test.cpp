// The exercises read the program's kept recording: the same ticks, and a pause splits them.
#include "exercises/builtin.h"
#include "exercises/evaluation.h"
#include "exercises/kept_recording.h"
#include "model/model.h"

#include <gtest/gtest.h>

namespace {

TEST(KeptRecording, ThePausedTicksEndARun) {
    recording::Recording kept;
    kept.restart(0);
    model::ModelState state;
    state.Preparation = 1;
    model::resetModel(state);
    uint64_t clock = 0;
    int32_t DernierY = -1;
    // 10 ticks at rest, then a fast stretch to 4 mm held: 12 ticks recorded, 20 paused
    // (the model runs on, nothing is kept), 12 recorded.
    const auto run = [&](int32_t stretch, bool keep) {
        ++clock;
        const model::TickResult r =
            model::step(state, std::to_string(stretch), DernierY, model::Electrode::II);
        if (!keep)
            return;
        recording::TickInput tick;
        tick.clock = clock;
        tick.column = int32_t(8 + 8 * (clock % 80));
        tick.drawn = DernierY > 0;
        tick.Etirement = state.Etirement;
        tick.Tension = state.Tension;
        tick.NombreImpulsions = r.NombreImpulsions;
        tick.Preparation = state.Preparation;
        tick.fibre = model::Electrode::II;
        tick.legHeld = state.PatteEtiree;
        kept.add(tick);
        DernierY = 50;
    };
    for (int i = 0; i < 10; ++i)
        run(0, true);
    for (int32_t s : {2, 4, 6, 8})
        run(s, true);
    for (int i = 0; i < 8; ++i)
        run(8, true);
    for (int i = 0; i < 20; ++i)
        run(8, false);
    for (int i = 0; i < 12; ++i)
        run(8, true);

    const exercises::Recording samples = exercises::fromKeptRecording(kept);
    ASSERT_EQ(samples.size(), kept.size());
    ASSERT_EQ(samples.size(), 34u);
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].startsRun, i == 0 || i == 22) << i;
        EXPECT_EQ(samples[i].Tension, kept.at(i).Tension);
        EXPECT_EQ(samples[i].NombreImpulsions, kept.at(i).NombreImpulsions);
    }
    // 8 + 12 ticks at 4 mm, but not in one run: no hold of 2 s for the plateau.
    const exercises::Exercise plateau = exercises::builtinExercises()[1];
    ASSERT_EQ(plateau.id, "reflexe_decerebre");
    EXPECT_EQ(exercises::evaluate(plateau, samples, 32).verdict, exercises::Verdict::RecordFirst);
}

} // namespace
