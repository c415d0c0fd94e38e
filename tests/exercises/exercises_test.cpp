// Each built-in exercise on recordings made through the real model: accepted for the value
// the model gives, refused with its hint for a wrong one, and "Enregistrez d'abord…" for a
// recording that lacks what it needs (another fibre or animal, no ramp, no hold).
#include "bench.h"
#include "exercises/builtin.h"
#include "exercises/evaluation.h"
#include "exercises/measures.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace {

using exercises::Verdict;
using exercises_test::Bench;
using model::Electrode;

struct Case {
    std::string id;
    std::function<Bench()> good; // a recording that has what the exercise needs
    double right;                // what the model gives, as a student reads it
    double wrong;                // a plausible mistake
    std::function<Bench()> lacking;
};

std::ostream &operator<<(std::ostream &out, const Case &c) {
    return out << c.id;
}

// The model's values (the formulas of the muscle and the fibres): tension at rest 8 N; held
// at E units, 0.375 E² + 8 N for the decerebrate cat and 2 E N for the spinal cat; fibre II
// 2 E + 5, fibre Ia E div 5 + 5 at a hold, with 5 more per unit of stretch per tick while
// the stretch rises; a held leg brings the tension down to 4 N.
const std::vector<Case> Cases{
    {"repos", [] { return std::move(Bench().at(0, 20)); }, 8, 12,
     [] { return std::move(Bench().fast(8).hold(30)); }},
    {"reflexe_decerebre", [] { return std::move(Bench().hold(10).fast(8).hold(30)); }, 32, 50,
     [] { return std::move(Bench().hold(10).fast(8).hold(10)); }},
    {"reflexe_demedulle", [] { return std::move(Bench(2).hold(10).slow(8).hold(30)); }, 16, 32,
     [] { return std::move(Bench(1).hold(10).slow(8).hold(30)); }},
    {"fibre_II_2mm", [] { return std::move(Bench().hold(5).at(4, 20)); }, 13, 21,
     [] { return std::move(Bench(1, Electrode::Ia).hold(5).at(4, 20)); }},
    {"fibre_II_4mm", [] { return std::move(Bench().hold(5).fast(8).hold(20)); }, 21, 13,
     [] { return std::move(Bench().hold(5).at(4, 20)); }},
    {"fibre_Ia_4mm", [] { return std::move(Bench(1, Electrode::Ia).hold(5).fast(8).hold(20)); }, 6,
     21, [] { return std::move(Bench().hold(5).fast(8).hold(20)); }},
    {"Ia_rapide", [] { return std::move(Bench(1, Electrode::Ia).hold(10).fast(8).hold(10)); }, 16,
     6, [] { return std::move(Bench(1, Electrode::Ia).hold(10).slow(8).hold(10)); }},
    {"Ia_lent", [] { return std::move(Bench(1, Electrode::Ia).hold(10).slow(8).hold(10)); }, 11, 16,
     [] { return std::move(Bench(1, Electrode::Ia).hold(10).fast(8).hold(10)); }},
    {"adaptation", [] { return std::move(Bench().hold(10).fast(8).hold(30)); }, 50 - 32, 50,
     [] { return std::move(Bench().hold(10).fast(8).slow(0)); }},
    {"allongement",
     [] {
         return std::move(Bench().hold(5).fast(8).hold(20).leg(true).hold(20).leg(false).hold(5));
     },
     4, 32, [] { return std::move(Bench().hold(5).fast(8).hold(20)); }},
    {"motrice_tenue",
     [] {
         return std::move(Bench(1, Electrode::Motor).hold(5).fast(8).hold(20).leg(true).hold(20));
     },
     1, 6,
     [] { return std::move(Bench(1, Electrode::II).hold(5).fast(8).hold(20).leg(true).hold(20)); }},
};

const exercises::Exercise &builtin(const std::string &id) {
    static const std::vector<exercises::Exercise> all = exercises::builtinExercises();
    for (const auto &e : all)
        if (e.id == id)
            return e;
    throw std::runtime_error("no built-in exercise " + id);
}

class BuiltinExercise : public ::testing::TestWithParam<Case> {};

TEST_P(BuiltinExercise, AcceptsTheModelsValue) {
    const Case &c = GetParam();
    const auto &e = builtin(c.id);
    const exercises::Evaluation v = exercises::evaluate(e, c.good().recording, c.right);
    EXPECT_EQ(v.verdict, Verdict::Accepted) << v.message;
    ASSERT_TRUE(v.expected.has_value());
    EXPECT_NEAR(*v.expected, c.right, 1.0) << "measured on the recording";
    EXPECT_EQ(v.message.rfind("Réponse acceptée", 0), 0u) << v.message;
}

TEST_P(BuiltinExercise, RefusesAWrongAnswerWithItsHint) {
    const Case &c = GetParam();
    const auto &e = builtin(c.id);
    const exercises::Evaluation v = exercises::evaluate(e, c.good().recording, c.wrong);
    EXPECT_EQ(v.verdict, Verdict::Refused) << v.message;
    EXPECT_NE(v.message.find(e.indice), std::string::npos) << v.message;
}

TEST_P(BuiltinExercise, AsksToRecordFirstWhatIsMissing) {
    const Case &c = GetParam();
    const auto &e = builtin(c.id);
    for (const exercises::Recording &r : {c.lacking().recording, exercises::Recording{}}) {
        const exercises::Evaluation v = exercises::evaluate(e, r, c.right);
        EXPECT_EQ(v.verdict, Verdict::RecordFirst) << v.message;
        EXPECT_FALSE(v.expected.has_value());
        EXPECT_EQ(v.message.rfind("Enregistrez d'abord ", 0), 0u) << v.message;
    }
}

INSTANTIATE_TEST_SUITE_P(All, BuiltinExercise, ::testing::ValuesIn(Cases),
                         [](const auto &row) { return row.param.id; });

TEST(BuiltinExercises, EveryOneIsInTheTable) {
    std::set<std::string> inTable, builtins;
    for (const Case &c : Cases)
        inTable.insert(c.id);
    for (const auto &e : exercises::builtinExercises())
        builtins.insert(e.id);
    EXPECT_EQ(inTable, builtins);
    EXPECT_GE(builtins.size(), 6u);
}

// A recording holds many things; each measure finds its own part of it, with its animal and
// fibre, whatever came before or after.
TEST(Measures, FindTheirPartOfALongRecording) {
    Bench b(1, Electrode::Ia);
    b.hold(12).slow(8).hold(25).fast(0).hold(12).fast(8).hold(25);
    b.fibre(Electrode::II).at(4, 15).at(8, 25).leg(true).hold(15).leg(false).at(0, 25);
    const auto value = [&](const std::string &id) {
        return exercises::measure(builtin(id), b.recording).value;
    };
    EXPECT_EQ(value("Ia_lent"), 11);
    EXPECT_EQ(value("Ia_rapide"), 16);
    EXPECT_EQ(value("fibre_Ia_4mm"), 6);
    EXPECT_EQ(value("fibre_II_2mm"), 13);
    EXPECT_EQ(value("fibre_II_4mm"), 21);
    EXPECT_NEAR(*value("reflexe_decerebre"), 32, 0.1);
    EXPECT_EQ(value("allongement"), 4);
    EXPECT_NEAR(*value("repos"), 8, 0.05) << "the inhibition of the held leg has died away";
    EXPECT_FALSE(value("reflexe_demedulle").has_value()) << "no spinal cat recorded";
    EXPECT_FALSE(value("motrice_tenue").has_value()) << "no motor fibre recorded";
}

// A pause or a new start splits the recording: a hold is not made of two halves.
TEST(Measures, AHoldDoesNotRunAcrossANewStart) {
    Bench b;
    b.hold(5).fast(8).hold(12).start().hold(12);
    EXPECT_FALSE(exercises::measure(builtin("reflexe_decerebre"), b.recording).value);
}

TEST(Evaluation, ToleranceInPercentOfTheExpectedValue) {
    exercises::Exercise e = builtin("fibre_II_4mm");
    ASSERT_TRUE(e.tolerancePercent);
    const auto r = Bench().hold(5).fast(8).hold(20).recording;
    // 21 imp/s ± 15 % = ± 3,15.
    EXPECT_EQ(exercises::evaluate(e, r, 24.1).verdict, Verdict::Accepted);
    EXPECT_EQ(exercises::evaluate(e, r, 24.2).verdict, Verdict::Refused);
    EXPECT_EQ(exercises::evaluate(e, r, 17.9).verdict, Verdict::Accepted);
}

} // namespace
