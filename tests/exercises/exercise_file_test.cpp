// The exercise file a teacher edits: the file the program ships, a file of one's own, and
// each kind of fault, reported with its line, the built-in set used instead.
#include "exercises/builtin.h"
#include "exercises/exercise_file.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const std::string Minimal = R"(# Un exercice
[exercice]
id = mon_exercice
titre = Tension à 3 mm
but = Mesurer.
preparation = Chat décérébré.
manipulation = Étirez à 3 mm.
a_mesurer = La tension.
indice = Lisez le plateau.
mesure = tension_plateau
etirement = 3
tolerance = 10 %
)";

// The shipped file must parse without error, be identical byte for byte to builtinExerciseText and
// yield exactly builtinExercises. The three must therefore be changed together.
TEST(ExerciseFile, TheShippedFileIsTheBuiltInSet) {
    std::ifstream in(KESTRANE_SOURCE_DIR "/movies/travaux_pratiques.txt");
    std::stringstream text;
    text << in.rdbuf();
    const exercises::ParsedFile parsed = exercises::parseExerciseFile(text.str());
    // The streamed first error is evaluated only when ok() is false, so a parse fault shows its
    // own text.
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
    EXPECT_EQ(text.str(), exercises::builtinExerciseText());
    EXPECT_EQ(parsed.exercises, exercises::builtinExercises());
}

TEST(ExerciseFile, ATeachersFileIsUsed) {
    // No reading fault is given, so a valid text is taken from the file and fromFile is set.
    const exercises::ExerciseSet set = exercises::chooseExercises(Minimal, {});
    ASSERT_TRUE(set.fromFile) << set.message;
    ASSERT_EQ(set.exercises.size(), 1u);
    const exercises::Exercise &e = set.exercises[0];
    EXPECT_EQ(e.mesure, exercises::Measure::PlateauTension);
    EXPECT_EQ(e.Preparation, 1) << "the decerebrate cat unless said";
    EXPECT_EQ(e.etirementMm, 3.0);
    EXPECT_TRUE(e.tolerancePercent);
    EXPECT_EQ(e.tolerance, 10.0);
    // Values come back typeset: the plain space before mm in the file becomes a no-break space
    // U+00A0.
    EXPECT_EQ(e.manipulation, "Étirez à 3\u00a0mm.") << "typeset";
}

// One faulty file: what becomes the test name, text is the whole file, and says is a substring
// expected both among the parse errors and in the fallback message.
struct Fault {
    const char *what;
    std::string text;
    std::string says; // line and what is wrong
};

// Replaces only the first occurrence of from. from must occur; otherwise find returns npos and
// std::string::replace throws std::out_of_range while the table is built.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

const std::vector<Fault> Faults{
    {"unknown key", Minimal + "duree = 3\n", "ligne 13\u00a0: clé inconnue «\u00a0duree\u00a0»"},
    {"no equals sign", replaced(Minimal, "but = Mesurer.", "but Mesurer."),
     "ligne 5\u00a0: signe «\u00a0=\u00a0» manquant"},
    {"outside an exercise", "titre = Sans exercice\n" + Minimal,
     "ligne 1\u00a0: ligne en dehors d'un exercice"},
    {"unknown section", replaced(Minimal, "[exercice]", "[exercise]"),
     "ligne 2\u00a0: section inconnue «\u00a0[exercise]\u00a0»"},
    {"key given twice", Minimal + "titre = Encore\n",
     "ligne 13\u00a0: la clé «\u00a0titre\u00a0» est déjà donnée à la ligne 4"},
    {"empty value", replaced(Minimal, "indice = Lisez le plateau.", "indice ="),
     "ligne 9\u00a0: la clé «\u00a0indice\u00a0» n'a pas de valeur"},
    {"unknown measure", replaced(Minimal, "tension_plateau", "tension_max"),
     "ligne 10\u00a0: mesure inconnue «\u00a0tension_max\u00a0»"},
    {"stretch out of range", replaced(Minimal, "etirement = 3", "etirement = 7"),
     "ligne 11\u00a0: étirement «\u00a07\u00a0»"},
    {"bad tolerance", replaced(Minimal, "10 %", "dix"),
     "ligne 12\u00a0: tolérance «\u00a0dix\u00a0»"},
    {"unknown animal", Minimal + "animal = lapin\n",
     "ligne 13\u00a0: animal inconnu «\u00a0lapin\u00a0»"},
    {"unknown fibre", replaced(Minimal, "tension_plateau", "frequence_maintien") + "fibre = III\n",
     "ligne 13\u00a0: fibre inconnue «\u00a0III\u00a0»"},
    {"missing key", replaced(Minimal, "mesure = tension_plateau\n", ""),
     "exercice commencé à la ligne 2\u00a0: clé «\u00a0mesure\u00a0» manquante"},
    {"measure lacks its stretch", replaced(Minimal, "etirement = 3\n", ""),
     "la mesure «\u00a0tension_plateau\u00a0» demande la clé «\u00a0etirement\u00a0»"},
    {"key the measure has not", Minimal + "rampe = rapide\n",
     "ligne 13\u00a0: la mesure «\u00a0tension_plateau\u00a0» n'a pas de clé «\u00a0rampe\u00a0»"},
    {"same id twice", Minimal + Minimal.substr(Minimal.find("[exercice]")),
     "ligne 14\u00a0: l'identifiant «\u00a0mon_exercice\u00a0» est déjà celui d'un autre exercice"},
    {"wrong unit", Minimal + "unite = imp/s\n", "ligne 13\u00a0: unité «\u00a0imp/s\u00a0»"},
    {"no exercise", "# rien\n\n", "le fichier ne contient aucun exercice"},
    {"not UTF-8", "[exercice]\ntitre = \xe9t\xe9\n", "n'est pas un texte en UTF-8"},
};

class ExerciseFileFault : public ::testing::TestWithParam<Fault> {};

TEST_P(ExerciseFileFault, IsReportedWithItsLineAndTheBuiltInSetIsUsed) {
    const Fault &f = GetParam();
    const exercises::ParsedFile parsed = exercises::parseExerciseFile(f.text);
    ASSERT_FALSE(parsed.ok());
    bool found = false;
    // Any one of the errors may hold the expected text, so extra errors reported for the same file
    // do not fail the row.
    for (const std::string &error : parsed.errors)
        found = found || error.find(f.says) != std::string::npos;
    EXPECT_TRUE(found) << "got: " << parsed.errors.front();

    // The same faulty text through chooseExercises must fall back: fromFile is false, the built-in
    // set is used, and the message carries the fault and the sentence offering the built-in
    // exercises.
    const exercises::ExerciseSet set = exercises::chooseExercises(f.text, {});
    EXPECT_FALSE(set.fromFile);
    EXPECT_EQ(set.exercises, exercises::builtinExercises());
    EXPECT_NE(set.message.find(f.says), std::string::npos) << set.message;
    EXPECT_NE(set.message.find("Les exercices intégrés au programme sont proposés"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExerciseFileFault, ::testing::ValuesIn(Faults),
                         [](const auto &row) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes '_', for example "not UTF-8" gives
                             // not_UTF_8. The cast keeps isalnum defined for bytes above 127.
                             std::string name = row.param.what;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(ExerciseFile, NoFileMeansTheBuiltInSetWithoutAWord) {
    // With no file text and no reading fault, the result is the built-in set and an empty message.
    const exercises::ExerciseSet set = exercises::chooseExercises(std::nullopt, {});
    EXPECT_EQ(set.exercises, exercises::builtinExercises());
    EXPECT_TRUE(set.message.empty());
}

TEST(ExerciseFile, AReadingFaultIsSaid) {
    // With no text but a reading fault, the message names travaux_pratiques.txt, then a no-break
    // space and colon, then the fault as given.
    const exercises::ExerciseSet set =
        exercises::chooseExercises(std::nullopt, "le fichier ne peut pas être lu.");
    EXPECT_EQ(set.exercises, exercises::builtinExercises());
    EXPECT_NE(set.message.find("travaux_pratiques.txt\u00a0: le fichier ne peut pas être lu."),
              std::string::npos);
}

} // namespace
