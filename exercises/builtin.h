#pragma once
// The built-in exercises: the main observations of the experiment (tone at rest, the reflex
// in the decerebrate and the spinal cat, fibres II and Ia, dynamic sensitivity, adaptation,
// the lengthening reaction).

#include "exercises/exercise.h"

#include <vector>

namespace exercises {

const char *builtinExerciseText();
std::vector<Exercise> builtinExercises();

} // namespace exercises
