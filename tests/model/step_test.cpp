/*
 * Replays two worked examples tick by tick, and pins single rules of model::step with
 * hand-computed values. ThreePlacements feeds one sequence of readings and leg states to three
 * copies of a state, one per electrode, and fails if the copies ever differ. Every replay
 * therefore also checks that the placement only chooses the count. The other tests set up a state
 * by hand or through resetModel and follow one rule each: the lagged rate term, adaptation, leg
 * inhibition and its release, rounding of the motor count and of the tension text, and 32-bit
 * wrapping with huge readings.
 */
#include "model/apparatus_command.h"
#include "model/state.h"
#include "model/step.h"
#include "model/tension_text.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>

namespace {

using model::Electrode;
using model::ModelState;

// Reals of the worked example are given to four decimals.
constexpr double fourDecimals = 0.00005 + 1e-12;

// One model per electrode placement, fed the same ticks: the placement must only choose
// the count, never change the state.
class ThreePlacements {
public:
    explicit ThreePlacements(const ModelState &start) : ia(start), ii(start), motor(start) {}

    struct Counts {
        int32_t variation;
        int32_t ia;
        int32_t ii;
        int32_t motor;
    };

    // The leg command is sent before every step, held or not. Each command sets the flag rather
    // than toggling it, so resending it changes nothing.
    Counts tick(std::string_view stretch, bool legHeld, int32_t dernierY) {
        for (ModelState *s : {&ia, &ii, &motor}) {
            model::applyApparatusCommand(*s, legHeld ? "pattetiree" : "pattelachee");
        }
        const model::TickResult a = model::step(ia, stretch, dernierY, Electrode::Ia);
        const model::TickResult b = model::step(ii, stretch, dernierY, Electrode::II);
        const model::TickResult m = model::step(motor, stretch, dernierY, Electrode::Motor);
        EXPECT_EQ(ia, ii);
        EXPECT_EQ(ia, motor);
        EXPECT_EQ(a.VariationEtirement, b.VariationEtirement);
        EXPECT_EQ(a.VariationEtirement, m.VariationEtirement);
        return {a.VariationEtirement, a.NombreImpulsions, b.NombreImpulsions, m.NombreImpulsions};
    }

    const ModelState &state() const { return ia; }

private:
    ModelState ia;
    ModelState ii;
    ModelState motor;
};

// A recording started just before tick 1: reset done, no previous point.
ModelState afterReset(int32_t preparation) {
    ModelState s;
    s.Preparation = preparation;
    // resetModel keeps this Preparation, sets Adaptation to 1000 and clears both leg flags.
    model::resetModel(s);
    return s;
}

int32_t dernierYAtTick(int tick) {
    // -1 on the first tick leaves the rate term off, since there is no previous point. Any
    // positive value, 57 here, turns it on.
    return tick == 1 ? -1 : 57;
}

struct ExampleTick {
    int tick;
    std::string_view stretch;
    bool legHeld;
    int32_t variation;
    double adaptation;
    double inhibition;
    double tension;
    std::string_view text;
    int32_t ia;
    int32_t ii;
    int32_t motor;
};

// Rows hold the values after each tick. The variation lags a tick: at tick 3 it is 2 - 0, from the
// readings of ticks 2 and 1, and at tick 20 it is 4 - 8 = -4. The Ia count is then 4 / 5 + 5 · 2 +
// 5 = 15 at tick 3, and 0 - 20 + 5, shown as 0, at tick 20.
constexpr ExampleTick decerebrateExample[] = {
    {1, "0", false, 0, 4, 0, 8, "8 N", 5, 5, 2},
    {2, "2", false, 0, 0.375, 0, 10.625, "10,6 N", 5, 9, 2},
    {3, "4", false, 2, 1.5, 0, 18.5, "18,5 N", 15, 13, 4},
    {4, "6", false, 2, 3.375, 0, 31.625, "31,6 N", 16, 17, 6},
    {5, "8", false, 2, 6, 0, 50, "50 N", 16, 21, 10},
    {6, "8", false, 2, 10.5, 0, 45.5, "45,5 N", 16, 21, 9},
    {7, "8", false, 0, 13.875, 0, 42.125, "42,1 N", 6, 21, 8},
    {8, "8", false, 0, 16.4063, 0, 39.5938, "39,6 N", 6, 21, 8},
    {9, "8", false, 0, 18.3047, 0, 37.6953, "37,7 N", 6, 21, 8},
    {10, "8", false, 0, 19.7285, 0, 36.2715, "36,3 N", 6, 21, 7},
    {11, "8", true, 0, 20.7964, 1, 34.2036, "34,2 N", 6, 21, 7},
    {12, "8", true, 0, 21.5973, 3, 31.4027, "31,4 N", 6, 21, 6},
    {13, "8", true, 0, 22.198, 7, 26.802, "26,8 N", 6, 21, 5},
    {14, "8", true, 0, 22.6485, 15, 18.3515, "18,4 N", 6, 21, 4},
    {15, "8", true, 0, 22.9864, 31, 4, "4 N", 6, 21, 1},
    {16, "8", false, 0, 0, 15.5, 17.2602, "17,3 N", 6, 21, 3},
    {17, "8", false, 0, 6, 7.75, 42.25, "42,2 N", 6, 21, 8},
    {18, "8", false, 0, 10.5, 3.875, 41.625, "41,6 N", 6, 21, 8},
    {19, "4", false, 0, 9.375, 1.9375, 8.6875, "8,7 N", 5, 13, 2},
    {20, "0", false, -4, 4, 0.9688, 7.0313, "7 N", 0, 5, 1},
    {21, "0", false, -4, 3, 0.4844, 7.5156, "7,5 N", 0, 5, 2},
};

TEST(ModelStep, ReplaysTheDecerebrateExample) {
    ThreePlacements model(afterReset(1));
    for (const ExampleTick &row : decerebrateExample) {
        SCOPED_TRACE("tick " + std::to_string(row.tick));
        const auto counts = model.tick(row.stretch, row.legHeld, dernierYAtTick(row.tick));
        const ModelState &s = model.state();
        EXPECT_EQ(counts.variation, row.variation);
        EXPECT_NEAR(s.Adaptation, row.adaptation, fourDecimals);
        EXPECT_NEAR(s.Inhibition, row.inhibition, fourDecimals);
        EXPECT_NEAR(s.Tension, row.tension, fourDecimals);
        // The text has one decimal after a comma and drops a trailing zero: 8 gives 8 N, and tick
        // 20's 7.0313 gives 7 N.
        EXPECT_EQ(model::tensionText(s.Tension, ","), row.text);
        EXPECT_EQ(counts.ia, row.ia);
        EXPECT_EQ(counts.ii, row.ii);
        // The motor count is tension / 5 rounded: 45.5 N at tick 6 gives 9.1, so 9, and 4 N at
        // tick 15 gives 0.8, so 1.
        EXPECT_EQ(counts.motor, row.motor);
        EXPECT_EQ(s.Raideur, 0.75 * s.Etirement);
        EXPECT_EQ(s.PatteEtireePrecedente, row.legHeld);
        // 42.25 is exact in binary, so it sits truly halfway between 42,2 and 42,3. The expected
        // text takes the even digit.
        if (row.tick == 17) {
            EXPECT_EQ(s.Tension, 42.25); // a true tie, sent as 42,2
        }
    }
    EXPECT_EQ(model.state().Etirement, 0);
    EXPECT_EQ(model.state().EtirementPrecedent, 0);
}

TEST(ModelStep, ReplaysTheSpinalExample) {
    struct SpinalTick {
        std::string_view stretch;
        std::string_view text;
        int32_t ia;
        int32_t ii;
    };
    // At tick 3 the lagged variation is 4 - 0. So Ia is 8 / 5 + 5 · 4 + 5 = 26, and II is 4 / 5 +
    // 2 · 8 + 5 = 21.
    constexpr SpinalTick ticks[] = {
        {"0", "0 N", 5, 5},
        {"4", "8 N", 5, 13},
        {"8", "16 N", 26, 21},
        {"8", "16 N", 26, 21},
    };
    // A Preparation 1 model fed the same ticks is the reference for adaptation and inhibition. The
    // Preparation 2 state must track both exactly, even though its tension is only twice the
    // stretch.
    ThreePlacements spinal(afterReset(2));
    ThreePlacements decerebrate(afterReset(1));
    int tick = 1;
    for (const SpinalTick &row : ticks) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        const bool held = tick == 3; // the leg terms go on for the spinal cat too
        const auto counts = spinal.tick(row.stretch, held, dernierYAtTick(tick));
        decerebrate.tick(row.stretch, held, dernierYAtTick(tick));
        EXPECT_EQ(model::tensionText(spinal.state().Tension, ","), row.text);
        EXPECT_EQ(spinal.state().Tension, 2.0 * spinal.state().Etirement);
        EXPECT_EQ(counts.ia, row.ia);
        EXPECT_EQ(counts.ii, row.ii);
        EXPECT_EQ(counts.motor, 0);
        EXPECT_EQ(spinal.state().Adaptation, decerebrate.state().Adaptation);
        EXPECT_EQ(spinal.state().Inhibition, decerebrate.state().Inhibition);
        ++tick;
    }
    EXPECT_GT(spinal.state().Inhibition, 0.0);
}

TEST(ModelStep, NoAnimalChangesNothing) {
    ModelState s;
    s.Etirement = 5;
    s.EtirementPrecedent = 3;
    s.Adaptation = 1000.0;
    s.PatteEtiree = true;
    const ModelState before = s;
    for (const Electrode e : {Electrode::Ia, Electrode::II, Electrode::Motor}) {
        // A positive dernierY would otherwise turn the rate term on. With Preparation 0, neither
        // the counts nor any field moves, leg flag included.
        const model::TickResult r = model::step(s, "12", 40, e);
        EXPECT_EQ(r.VariationEtirement, 0);
        EXPECT_EQ(r.NombreImpulsions, 0);
        EXPECT_EQ(s, before);
    }
}

TEST(ModelStep, RateTermNeedsAPreviousPointAndLagsOneTick) {
    struct Case {
        int32_t dernierY;
        int32_t variation;
    };
    // Only the sign of dernierY matters. 1, 57 and the largest int give the stored 10 - 3 = 7,
    // while 0, -1 and the smallest int give 0.
    constexpr Case cases[] = {
        {1, 7}, {57, 7}, {std::numeric_limits<int32_t>::max(), 7},
        {0, 0}, {-1, 0}, {std::numeric_limits<int32_t>::min(), 0},
    };
    for (const Case &c : cases) {
        ModelState s;
        s.Preparation = 1;
        s.EtirementPrecedent = 3;
        s.Etirement = 10;
        // The reading of this tick (100) does not enter the rate term yet.
        const model::TickResult r = model::step(s, "100", c.dernierY, Electrode::Ia);
        EXPECT_EQ(r.VariationEtirement, c.variation) << c.dernierY;
        // That is 20 + 35 + 5 = 60 with the rate term on, and 25 without.
        EXPECT_EQ(r.NombreImpulsions, 100 / 5 + 5 * c.variation + 5) << c.dernierY;
        EXPECT_EQ(s.EtirementPrecedent, 10);
        EXPECT_EQ(s.Etirement, 100);
    }
}

TEST(ModelStep, HeldStretchAfterResetRisesTowardsItsLimit) {
    ModelState s;
    s.Preparation = 1;
    s.Etirement = 8;
    s.EtirementPrecedent = 8;
    s.Tension = 36.0; // whatever the last tick left; the reset keeps it
    model::resetModel(s);

    constexpr std::string_view firstTexts[] = {"28 N", "29 N", "29,8 N", "30,3 N"};
    for (int tick = 1; tick <= 4; ++tick) {
        model::step(s, "8", dernierYAtTick(tick), Electrode::II);
        EXPECT_EQ(model::tensionText(s.Tension, ","), firstTexts[tick - 1]) << tick;
    }
    double previous = s.Tension;
    // The tension climbs without ever passing 32 N, while the adaptation settles at 0.375 · 64 =
    // 24.
    for (int tick = 5; tick <= 200; ++tick) {
        model::step(s, "8", 57, Electrode::II);
        EXPECT_GE(s.Tension, previous) << tick;
        EXPECT_LE(s.Tension, 32.0) << tick;
        previous = s.Tension;
    }
    EXPECT_EQ(model::tensionText(s.Tension, ","), "32 N");
    EXPECT_NEAR(s.Adaptation, 0.375 * 64, 1e-9);
}

TEST(ModelStep, RisingStretchKeepsAnEighthAsAdaptation) {
    ModelState s = afterReset(1);
    // Each step raises the stretch by 2 with the rate term on. 0.65625 is 0.75 - 0.09375, and
    // 0.09375 e² is the adaptation checked here. e = 2 gives 10.625, the tension at tick 2 of the
    // worked example.
    for (int32_t e = 2; e <= 60; e += 2) {
        model::step(s, std::to_string(e), 57, Electrode::Motor);
        EXPECT_EQ(s.Adaptation, 0.75 * e * e / 8) << e;
        EXPECT_EQ(s.Tension, 0.65625 * e * e + 8) << e;
    }
}

TEST(ModelStep, HeldLegCollapsesTheTensionAndReleaseRecovers) {
    ModelState s = afterReset(1);
    for (int tick = 0; tick < 300; ++tick) { // settle at a stretch of 20
        model::step(s, "20", 57, Electrode::Motor);
    }
    ASSERT_NEAR(s.Tension, 0.375 * 400 + 8, 1e-9);

    model::applyApparatusCommand(s, "pattetiree");
    // Each held tick doubles the inhibition and adds 1 (1, 3, 7, ...), and the tension falls from
    // 158 by that same amount.
    constexpr double inhibitionRun[] = {1, 3, 7, 15, 31, 63, 127};
    for (const double inhibition : inhibitionRun) {
        const model::TickResult r = model::step(s, "20", 57, Electrode::Motor);
        EXPECT_EQ(s.Inhibition, inhibition);
        EXPECT_NEAR(s.Tension, 158 - inhibition, 1e-9);
        EXPECT_EQ(r.NombreImpulsions, static_cast<int32_t>(std::nearbyint((158 - inhibition) / 5)));
    }
    // The next value, 255, would pass the settled 158 N, so the inhibition stops at 158. The
    // tension then rests on its 4 N floor, and 0.8 rounds to a motor count of 1.
    for (int tick = 0; tick < 20; ++tick) { // capped at the tension: the floor of 4 N holds
        const model::TickResult r = model::step(s, "20", 57, Electrode::Motor);
        EXPECT_NEAR(s.Inhibition, 158, 1e-9);
        EXPECT_EQ(s.Tension, 4.0);
        EXPECT_EQ(model::tensionText(s.Tension, ","), "4 N");
        EXPECT_EQ(r.NombreImpulsions, 1);
    }

    model::applyApparatusCommand(s, "pattelachee");
    const double heldInhibition = s.Inhibition;
    const double heldAdaptation = s.Adaptation;
    model::step(s, "20", 57, Electrode::Motor);
    EXPECT_EQ(s.Inhibition, heldInhibition / 2);
    // This tick's tension still holds the adaptation; it is dropped for the next one.
    EXPECT_NEAR(s.Tension, 308 - heldAdaptation - heldInhibition / 2, 1e-9);
    EXPECT_EQ(s.Adaptation, 0.0);
    EXPECT_FALSE(s.PatteEtireePrecedente);

    model::step(s, "20", 57, Electrode::Motor);
    EXPECT_EQ(s.Inhibition, heldInhibition / 4);
    // 37.5 is 0.75 · 400 / 8, rebuilt from zero in a single tick.
    EXPECT_EQ(s.Adaptation, 37.5);
    EXPECT_EQ(s.Tension, 308 - 37.5 - heldInhibition / 4);
    for (int tick = 0; tick < 40; ++tick) {
        const double before = s.Inhibition;
        model::step(s, "20", 57, Electrode::Motor);
        EXPECT_EQ(s.Inhibition, before / 2);
    }
}

TEST(ModelStep, MotorCountRoundsHalvesToEven) {
    // Reached from a reset at rest: held leg at 0 and 8, released at 4 gives 12.5 N.
    ThreePlacements model(afterReset(1));
    // Tick 1 is at 0 and tick 2 at 8, with the leg held, so tick 3 sees a lagged variation of 8 -
    // 0 = 8.
    model.tick("0", true, -1);
    model.tick("8", true, 57);
    const auto counts = model.tick("4", false, 57);
    EXPECT_EQ(model.state().Tension, 12.5);
    EXPECT_EQ(model::tensionText(model.state().Tension, ","), "12,5 N");
    // 12.5 / 5 = 2.5 is a tie, and it goes to 2, the even neighbour.
    EXPECT_EQ(counts.motor, 2);
    EXPECT_EQ(counts.variation, 8);
    EXPECT_EQ(counts.ia, 4 / 5 + 5 * 8 + 5);
    EXPECT_EQ(counts.ii, 8 / 5 + 2 * 4 + 5);
}

TEST(ModelStep, NegativeCountsBecomeZero) {
    ModelState s;
    s.Preparation = 1;
    s.EtirementPrecedent = 30;
    s.Etirement = 0;
    const model::TickResult ia = model::step(s, "-30", 57, Electrode::Ia);
    EXPECT_EQ(ia.VariationEtirement, -30);
    EXPECT_EQ(ia.NombreImpulsions, 0); // -6 - 150 + 5
    // The first step moved both readings, so they are set again to give the II count the same
    // lagged -30.
    s.EtirementPrecedent = 30;
    s.Etirement = 0;
    const model::TickResult ii = model::step(s, "-30", 57, Electrode::II);
    EXPECT_EQ(ii.NombreImpulsions, 0); // -6 - 60 + 5
}

TEST(ModelStep, SpinalTensionIsTwiceTheStretchEvenWhenNegativeOrWrapped) {
    struct Case {
        std::string_view stretch;
        double tension;
        std::string_view text;
    };
    constexpr Case cases[] = {
        {"4", 8, "8 N"},
        {"-3", -6, "-6 N"},
        {"1073741823", 2147483646, "2147483646 N"},
        {"1073741824", -2147483648.0, "-2147483648 N"}, // 2 x 2^30 wraps in 32 bits
        {"-2147483648", 0, "0 N"},
    };
    // Negative and wrapped tensions are kept as they come, with no 4 N floor. Twice -2^31 is
    // -2^32, which wraps to 0.
    for (const Case &c : cases) {
        ModelState s = afterReset(2);
        const model::TickResult r = model::step(s, c.stretch, 57, Electrode::Motor);
        EXPECT_EQ(s.Tension, c.tension) << c.stretch;
        EXPECT_EQ(model::tensionText(s.Tension, ","), c.text) << c.stretch;
        EXPECT_EQ(r.NombreImpulsions, 0) << c.stretch;
    }
}

TEST(ModelStep, HugeStretchesStayDefined) {
    // The motor count saturates where the tension / 5 leaves the 32-bit range.
    ModelState s = afterReset(1);
    // With E = 3·10^8, E² is 9e16. The text switches to exponent form, where the added 8 is lost,
    // and tension / 5, about 1.18e16, is past the 32-bit count's range.
    const model::TickResult motor = model::step(s, "300000000", 57, Electrode::Motor);
    EXPECT_EQ(s.Tension, 0.65625 * 9e16 + 8);
    EXPECT_EQ(model::tensionText(s.Tension, ","), "5,90625E16 N");
    EXPECT_EQ(motor.NombreImpulsions, std::numeric_limits<int32_t>::max());

    // Integer terms wrap in 32 bits: 5 x 2^30 and 2 x (2^31 - 1).
    s = afterReset(1);
    s.Etirement = 1 << 30;
    s.EtirementPrecedent = 0;
    // The lagged variation is 2^30 - 0, and 2^30 / 5 truncates to 214748364.
    const model::TickResult ia = model::step(s, "1073741824", 57, Electrode::Ia);
    EXPECT_EQ(ia.VariationEtirement, 1 << 30);
    EXPECT_EQ(ia.NombreImpulsions, 214748364 + (1 << 30) + 5); // 5 x 2^30 wraps to 2^30
    s.Etirement = std::numeric_limits<int32_t>::min();
    s.EtirementPrecedent = 1;
    // Twice 2^31 - 1 is 2^32 - 2, which wraps to -2, and the wrapped variation over 5 gives
    // 429496729.
    const model::TickResult ii = model::step(s, "2147483647", 57, Electrode::II);
    EXPECT_EQ(ii.VariationEtirement, std::numeric_limits<int32_t>::max()); // -2^31 - 1 wraps
    EXPECT_EQ(ii.NombreImpulsions, 429496729 + (-2) + 5);
    EXPECT_GE(s.Tension, 4.0);
}

} // namespace
