#pragma once
// The verdict on a student's answer: accepted within the tolerance of the value computed
// from the student's own recording, refused with the exercise's hint, or a request to
// record first what the exercise needs.

#include "exercises/exercise.h"
#include "exercises/recording.h"

#include <optional>
#include <string>

namespace exercises {

enum class Verdict { Accepted, Refused, RecordFirst };

struct Evaluation {
    Verdict verdict = Verdict::RecordFirst;
    std::optional<double> expected; // computed from the recording
    std::string message;            // French, one paragraph
};

Evaluation evaluate(const Exercise &e, const Recording &recording, double answer);

// "32 N", "21 imp/s", with a non-breaking space.
std::string withUnit(double value, Measure m);
// "acceptée", "à revoir", "enregistrement incomplet".
std::string verdictName(Verdict v);

} // namespace exercises
