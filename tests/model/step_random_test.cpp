/*
 * Drives the model through a million ticks of random input from a fixed seed and checks, after
 * every tick, the rules that hold whatever the input. StretchGenerator turns one std::mt19937
 * engine into stretch texts paired with the value step must store for them. Its pick also draws
 * the events between ticks, so the whole run is one reproducible sequence. Each tick may first get
 * a leg command, a reset or a new Preparation. It then steps the model with a random electrode and
 * dernierY, and compares the new state and result with values worked out here from the state
 * before the step.
 */
#include "model/apparatus_command.h"
#include "model/state.h"
#include "model/step.h"
#include "model/tension_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

using model::Electrode;
using model::ModelState;

// Two's complement wrap of a 64-bit value to 32 bits (well defined since C++20), kept
// apart from the model's own unsigned arithmetic on purpose.
int32_t wrap(int64_t v) {
    return static_cast<int32_t>(v);
}

struct StretchInput {
    std::string text;
    std::optional<int32_t> value; // empty for junk whose value is not worked out here
};

class StretchGenerator {
public:
    explicit StretchGenerator(std::mt19937 &random) : rng(random) {}

    StretchInput next() {
        // There are ten equal cases: four usual values, one any 32-bit value, one hexadecimal, one
        // over-long decimal, one number with a tail, and two of junk bytes.
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3: { // the apparatus's usual range
            const int32_t v = pick(-60, 400);
            // Up to two leading spaces go before the number here and in cases 4 and 5, and the
            // expected value ignores them.
            return {spaces() + std::to_string(v), v};
        }
        case 4: { // any 32-bit value
            const int32_t v = static_cast<int32_t>(rng());
            return {spaces() + std::to_string(v), v};
        }
        case 5: { // hexadecimal, with or without a sign
            static constexpr const char *prefixes[] = {"$", "x", "X", "0x", "0X"};
            const uint32_t v = rng();
            const int sign = pick(0, 2);
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, v, 16).ptr;
            std::string text = spaces() +
                               (sign == 1   ? "-"
                                : sign == 2 ? "+"
                                            : "") +
                               prefixes[pick(0, 4)] + std::string(digits, end);
            if (pick(0, 1) == 1) {
                for (char &c : text) {
                    if (c >= 'a' && c <= 'f') {
                        c = static_cast<char>(c - 'a' + 'A');
                    }
                }
            }
            // A minus negates modulo 2^32: -$FFFFFFFF is -4294967295, which wraps to 1. A plus
            // leaves the value as read.
            return {text, sign == 1 ? wrap(-static_cast<int64_t>(v)) : static_cast<int32_t>(v)};
        }
        case 6: { // more digits than 32 bits hold: wraps modulo 2^32
            std::string digits;
            uint64_t modulo = 0;
            const int length = pick(10, 30);
            for (int i = 0; i < length; ++i) {
                const int d = pick(0, 9);
                digits += static_cast<char>('0' + d);
                // The remainder is kept as each digit is added, so no more than 64 bits are ever
                // needed. For example, 4294967297 leaves 1, and its negated form then wraps to -1.
                modulo = (modulo * 10 + static_cast<uint64_t>(d)) % (uint64_t{1} << 32);
            }
            const bool negative = pick(0, 1) == 1;
            const int64_t value = static_cast<int64_t>(modulo);
            return {(negative ? "-" : "") + digits, wrap(negative ? -value : value)};
        }
        case 7: { // a number followed by something else: the sign is dropped
            static constexpr const char *tails[] = {".5", ",25", " ", "g", "e3", "-", "\t"};
            const int32_t v = pick(-60, 400);
            const std::string tail = tails[pick(0, 6)];
            // Only the leading number is expected to count, taken as its absolute value: "-7.5" is
            // expected as 7 and "12g" as 12. Values within -60 to 400 cannot overflow when
            // negated.
            return {std::to_string(v) + tail, v < 0 ? -v : v};
        }
        default: { // junk bytes
            std::string text;
            const int length = pick(0, 8);
            for (int i = 0; i < length; ++i) {
                text += static_cast<char>(pick(0, 255));
            }
            // Random bytes may or may not read as a number, so no value is expected. These ticks
            // face only the checks that need none.
            return {text, std::nullopt};
        }
        }
    }

    // Inclusive at both ends. It is public so the test draws its events from the same engine.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

private:
    std::string spaces() { return std::string(static_cast<std::size_t>(pick(0, 2)), ' '); }

    std::mt19937 &rng;
};

int32_t expectedCount(const ModelState &after, int32_t variation, Electrode e) {
    int64_t count = 0;
    switch (e) {
    case Electrode::Ia:
        // The Ia count is Etirement / 5 (truncated toward zero), plus five times the lagged
        // variation, plus 5, wrapped to 32 bits. For example, Etirement 4 with variation 8 gives 0
        // + 40 + 5 = 45.
        count = wrap(after.Etirement / 5 + 5 * int64_t{variation} + 5);
        break;
    case Electrode::II:
        // The II count is variation / 5, plus twice Etirement, plus 5, wrapped. With the same
        // inputs this gives 1 + 8 + 5 = 14.
        count = wrap(variation / 5 + 2 * int64_t{after.Etirement} + 5);
        break;
    case Electrode::Motor:
        return -1; // checked separately: it depends on the tension
    }
    // A negative count reads as zero: Etirement -30 with variation -30 gives -6 - 150 + 5 = -151,
    // which becomes 0.
    return count < 0 ? 0 : static_cast<int32_t>(count);
}

void checkTensionText(double tension, uint64_t stepIndex) {
    const std::string text = model::tensionText(tension, ",");
    // The text must be a number, a space and N, with the given comma as its only decimal mark, so
    // no full stop may appear anywhere.
    ASSERT_GE(text.size(), 3u) << stepIndex;
    ASSERT_EQ(text.substr(text.size() - 2), " N") << stepIndex;
    ASSERT_EQ(text.find('.'), std::string::npos) << text << " step " << stepIndex;
    // Only values below 1e14 are read back. Larger ones get the shape checks alone, as their text
    // can use an exponent, like 5,90625E16 N in step_test.
    if (std::fabs(tension) < 1e14) {
        std::string number = text.substr(0, text.size() - 2);
        const std::size_t comma = number.find(',');
        if (comma != std::string::npos) {
            number[comma] = '.';
            // A decimal part never ends in 0, so 50 is written 50 N.
            ASSERT_NE(number.back(), '0') << text << " step " << stepIndex;
        }
        double parsed = 0;
        const auto [end, ec] =
            std::from_chars(number.data(), number.data() + number.size(), parsed);
        ASSERT_EQ(ec, std::errc()) << text << " step " << stepIndex;
        ASSERT_EQ(end, number.data() + number.size()) << text << " step " << stepIndex;
        // 0.05 is half a unit of the one decimal, so the text must be the tension rounded to one
        // place; 10.625 shown as 10,6 is 0.025 away. The relative term allows for very large
        // values.
        ASSERT_LE(std::fabs(parsed - tension), 0.05 + std::fabs(tension) * 1e-15)
            << text << " for " << tension << " step " << stepIndex;
    }
}

TEST(ModelStepRandom, InvariantsHoldOverAMillionTicks) {
    std::mt19937 rng(20240611);
    StretchGenerator stretches(rng);
    ModelState s;
    s.Preparation = 1;
    // The run starts as after a reset with Preparation 1, the state the worked example in
    // step_test replays from.
    model::resetModel(s);

    constexpr Electrode electrodes[] = {Electrode::Ia, Electrode::II, Electrode::Motor};
    constexpr uint64_t ticks = 1'000'000;
    for (uint64_t i = 0; i < ticks; ++i) {
        // Between ticks: leg commands, resets and animal changes, now and then.
        const int event = stretches.pick(0, 99);
        // These events come before the before snapshot, so every check below already includes
        // them. The split is 4 % pattetiree, 4 % pattelachee, 1 % reset and 1 % a new Preparation.
        if (event < 8) {
            model::applyApparatusCommand(s, event < 4 ? "pattetiree" : "pattelachee");
        } else if (event == 8) {
            model::resetModel(s);
        } else if (event == 9) {
            s.Preparation = stretches.pick(0, 2);
        }
        // Three ticks in four use 57. The rest use -1, 0 or 1, and only 1 of those turns the rate
        // term on, so the variation check sees both branches.
        const int32_t dernierY = stretches.pick(0, 3) == 0 ? stretches.pick(-1, 1) : 57;
        const Electrode e = electrodes[stretches.pick(0, 2)];
        const StretchInput input = stretches.next();

        const ModelState before = s;
        const model::TickResult r = model::step(s, input.text, dernierY, e);

        // The placement never changes the state.
        for (const Electrode other : electrodes) {
            ModelState copy = before;
            const model::TickResult o = model::step(copy, input.text, dernierY, other);
            ASSERT_EQ(copy, s) << "step " << i;
            ASSERT_EQ(o.VariationEtirement, r.VariationEtirement) << "step " << i;
        }

        ASSERT_GE(r.NombreImpulsions, 0) << "step " << i;
        // With Preparation 0 the step does nothing: no field moves and the count is 0.
        if (before.Preparation == 0) {
            ASSERT_EQ(s, before) << "step " << i;
            ASSERT_EQ(r.NombreImpulsions, 0) << "step " << i;
            continue;
        }

        ASSERT_EQ(s.EtirementPrecedent, before.Etirement) << "step " << i;
        if (input.value) {
            ASSERT_EQ(s.Etirement, *input.value) << '"' << input.text << "\" step " << i;
        }
        // The variation lags one tick. It is the difference of the two readings held before this
        // step, not this tick's text, and it is 0 unless dernierY is positive.
        const int32_t variation =
            dernierY > 0 ? wrap(int64_t{before.Etirement} - before.EtirementPrecedent) : 0;
        ASSERT_EQ(r.VariationEtirement, variation) << "step " << i;
        // Etirement is multiplied by 6 in 32 bits, then divided by 8 in double, so Etirement 8
        // gives 48 / 8 = 6.
        ASSERT_EQ(s.Raideur, wrap(int64_t{s.Etirement} * 6) / 8.0) << "step " << i;

        ASSERT_TRUE(std::isfinite(s.Tension)) << "step " << i;
        ASSERT_TRUE(std::isfinite(s.Adaptation)) << "step " << i;
        // With Preparation 2 the tension is exactly twice the stretch in 32 bits, whatever the leg
        // terms hold, and the motor count is 0. Preparation 1 keeps a floor of 4 N.
        if (s.Preparation == 2) {
            ASSERT_EQ(s.Tension, static_cast<double>(wrap(2 * int64_t{s.Etirement})))
                << "step " << i;
            if (e == Electrode::Motor) {
                ASSERT_EQ(r.NombreImpulsions, 0) << "step " << i;
            }
        } else {
            ASSERT_GE(s.Tension, 4.0) << "step " << i;
            if (e == Electrode::Motor) {
                const double fifth = s.Tension / 5;
                if (fifth < 2147483647.0) {
                    // The motor count is tension / 5 rounded to a whole number. It saturates once
                    // that no longer fits in 32 bits.
                    ASSERT_LE(std::fabs(r.NombreImpulsions - fifth), 0.5) << "step " << i;
                } else {
                    ASSERT_EQ(r.NombreImpulsions, std::numeric_limits<int32_t>::max());
                }
            }
        }
        if (e != Electrode::Motor) {
            ASSERT_EQ(r.NombreImpulsions, expectedCount(s, variation, e)) << "step " << i;
        }

        // Leg terms.
        ASSERT_EQ(s.PatteEtireePrecedente, s.PatteEtiree) << "step " << i;
        ASSERT_GE(s.Inhibition, 0.0) << "step " << i;
        if (s.PatteEtiree) {
            ASSERT_GT(s.Inhibition, 0.0) << "step " << i;
            // While the leg is held, the inhibition grows by at most doubling plus one per tick.
            // Once released, it halves exactly.
            ASSERT_LE(s.Inhibition, before.Inhibition * 2 + 1) << "step " << i;
        } else {
            ASSERT_EQ(s.Inhibition, before.Inhibition / 2) << "step " << i;
            if (before.PatteEtireePrecedente) {
                // A release on the step after a held one zeroes the adaptation, which is why the
                // rising-stretch check below leaves that step out.
                ASSERT_EQ(s.Adaptation, 0.0) << "step " << i;
            }
        }
        // A rising, moderate stretch keeps an eighth of 0.75 E^2 as adaptation.
        if (s.Etirement > s.EtirementPrecedent &&
            !(before.PatteEtireePrecedente && !s.PatteEtiree) && s.Etirement > -300'000'000 &&
            s.Etirement < 300'000'000) {
            // This is evaluated in double from the left, so E squared cannot overflow. For E = 8
            // it is 0.75 · 64 / 8 = 6.
            const double eighth = 0.75 * s.Etirement * s.Etirement / 8;
            ASSERT_NEAR(s.Adaptation, eighth, eighth * 1e-15) << "step " << i;
        }

        checkTensionText(s.Tension, i);
        // The assertions inside checkTensionText only leave that helper, so the loop stops here
        // instead of running on after a failure.
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
