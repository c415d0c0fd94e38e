/*
 * Checks the two leg commands that applyApparatusCommand recognises, and the values a ModelState
 * starts with and keeps through resetModel. The command parser takes either a narrow or a UTF-16
 * view and returns whether it recognised the text. Only an exact pattetiree or pattelachee sets or
 * clears PatteEtiree, and any other text must leave the whole state equal to its copy. The state
 * tests fix which fields resetModel overwrites and which it passes through.
 */
#include "model/apparatus_command.h"
#include "model/state.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// Sending the same command twice still returns true and keeps the flag, because each command sets
// a level rather than toggling it.
TEST(ApparatusCommand, LegCommandsSetTheFlag) {
    model::ModelState s;
    EXPECT_TRUE(model::applyApparatusCommand(s, std::string_view("pattetiree")));
    EXPECT_TRUE(s.PatteEtiree);
    EXPECT_TRUE(model::applyApparatusCommand(s, std::string_view("pattetiree")));
    EXPECT_TRUE(s.PatteEtiree);
    EXPECT_TRUE(model::applyApparatusCommand(s, std::string_view("pattelachee")));
    EXPECT_FALSE(s.PatteEtiree);

    EXPECT_TRUE(model::applyApparatusCommand(s, std::u16string_view(u"pattetiree")));
    EXPECT_TRUE(s.PatteEtiree);
    EXPECT_TRUE(model::applyApparatusCommand(s, std::u16string_view(u"pattelachee")));
    EXPECT_FALSE(s.PatteEtiree);
}

TEST(ApparatusCommand, OtherCommandsLeaveTheStateAlone) {
    // Matching is exact, byte for byte. A capital, a leading or trailing space, one letter too few
    // or too many, the accented spelling and the empty command are all refused.
    constexpr std::string_view others[] = {
        "",          "PatteEtiree", "pattetiree ", " pattetiree",
        "pattetire", "pattetireee", "Pattelachee", "pattelachée",
        "demarrer",
    };
    for (const bool held : {false, true}) {
        model::ModelState s;
        s.PatteEtiree = held;
        const model::ModelState before = s;
        for (const std::string_view command : others) {
            EXPECT_FALSE(model::applyApparatusCommand(s, command)) << command;
            EXPECT_EQ(s, before) << command;
        }
        EXPECT_FALSE(model::applyApparatusCommand(s, std::u16string_view(u"PATTETIREE")));
        EXPECT_FALSE(model::applyApparatusCommand(s, std::u16string_view(u"pattelach\u00e9e")));
        EXPECT_EQ(s, before);
    }
}

TEST(ModelState, StartsAtZero) {
    const model::ModelState s;
    EXPECT_EQ(s.Etirement, 0);
    EXPECT_EQ(s.EtirementPrecedent, 0);
    EXPECT_EQ(s.Raideur, 0.0);
    EXPECT_EQ(s.Tension, 0.0);
    EXPECT_EQ(s.Preparation, 0);
    EXPECT_EQ(s.Adaptation, 0.0);
    EXPECT_EQ(s.Inhibition, 0.0);
    EXPECT_FALSE(s.PatteEtiree);
    EXPECT_FALSE(s.PatteEtireePrecedente);
    static_assert(model::TensionBase == 8);
}

TEST(ModelState, ResetKeepsStretchTensionAndAnimal) {
    model::ModelState s;
    s.Etirement = 12;
    s.EtirementPrecedent = 10;
    s.Raideur = 9.0;
    s.Tension = 33.5;
    s.Preparation = 2;
    s.Adaptation = 7.25;
    s.Inhibition = 3.0;
    s.PatteEtiree = true;
    s.PatteEtireePrecedente = true;

    // Reset writes Adaptation to 1000 rather than zero and clears Inhibition and both leg flags.
    // Etirement, EtirementPrecedent, Raideur, Tension and Preparation come out as they went in.
    model::resetModel(s);

    EXPECT_EQ(s.Adaptation, 1000.0);
    EXPECT_EQ(s.Inhibition, 0.0);
    EXPECT_FALSE(s.PatteEtiree);
    EXPECT_FALSE(s.PatteEtireePrecedente);
    EXPECT_EQ(s.Etirement, 12);
    EXPECT_EQ(s.EtirementPrecedent, 10);
    EXPECT_EQ(s.Raideur, 9.0);
    EXPECT_EQ(s.Tension, 33.5);
    EXPECT_EQ(s.Preparation, 2);
}

} // namespace
