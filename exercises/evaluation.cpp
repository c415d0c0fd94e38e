#include "exercises/evaluation.h"

#include "exercises/french.h"
#include "exercises/measures.h"

#include <cmath>

namespace exercises {

std::string withUnit(double value, Measure m) {
    return frenchNumber(value) + Nbsp + measureUnit(m);
}

std::string verdictName(Verdict v) {
    switch (v) {
    case Verdict::Accepted:
        return "acceptée";
    case Verdict::Refused:
        return "à revoir";
    default:
        return "enregistrement incomplet";
    }
}

Evaluation evaluate(const Exercise &e, const Recording &recording, double answer) {
    const MeasureResult m = measure(e, recording);
    if (!m.value)
        return {Verdict::RecordFirst, std::nullopt, m.recordFirst};
    const double expected = *m.value;
    const double allowed = allowedError(e, expected);
    // A hair of slack so that an answer typed with one decimal at the edge is not refused by
    // the rounding of the binary value.
    if (std::abs(answer - expected) <= allowed + 1e-9)
        return {Verdict::Accepted, expected,
                "Réponse acceptée" + std::string(Nbsp) + ": votre enregistrement donne " +
                    withUnit(expected, e.mesure) + " (à ±" + Nbsp + withUnit(allowed, e.mesure) +
                    " près)."};
    return {Verdict::Refused, expected, "Réponse à revoir" + std::string(Nbsp) + ": " + e.indice};
}

} // namespace exercises
