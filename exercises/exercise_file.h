#pragma once
// The exercise file: a text file in the movie folder, "travaux_pratiques.txt", that a
// teacher can edit (its format is described in docs/travaux_pratiques.md). Each exercise
// starts with a line "[exercice]" and is followed by "clé = valeur" lines; blank lines and
// lines starting with "#" are ignored.
//
// A faulty file is refused whole: the messages name each faulty line and what is wrong,
// and the built-in set is used instead.

#include "exercises/exercise.h"

#include <string>
#include <string_view>
#include <vector>

namespace exercises {

inline constexpr const char *ExerciseFileName = "travaux_pratiques.txt";
// Larger files are refused without being read.
inline constexpr size_t MaxExerciseFileBytes = 256 * 1024;

struct ParsedFile {
    std::vector<Exercise> exercises;
    std::vector<std::string> errors; // "ligne 7 : clé inconnue « durée »." …
    bool ok() const { return errors.empty(); }
};

ParsedFile parseExerciseFile(std::string_view text);

// The exercises to offer: those of the file when it is sound, the built-in set otherwise.
// `message` says what happened in French: empty when the file was used, a note when there
// was no file, the faults and the fallback otherwise.
struct ExerciseSet {
    std::vector<Exercise> exercises;
    std::string message;
    bool fromFile = false;
};

// `text` is the file's content, absent when there is no file; `fault` is a reading error
// already put in words (too large, unreadable).
ExerciseSet chooseExercises(const std::optional<std::string> &text, const std::string &fault);

} // namespace exercises
