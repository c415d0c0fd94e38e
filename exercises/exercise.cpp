/*
 * Maps each measure to its key in the exercise file, its unit and the settings an exercise must
 * give for it, and computes the answer tolerance; one table of seven pairs serves both directions
 * of the key lookup and the order of allMeasures.
 */
#include "exercises/exercise.h"

#include <array>
#include <cmath>
#include <utility>

namespace exercises {

namespace {

const std::array<std::pair<Measure, const char *>, 7> Keys{{
    {Measure::RestingTension, "tension_repos"},
    {Measure::PlateauTension, "tension_plateau"},
    {Measure::HoldFrequency, "frequence_maintien"},
    {Measure::PeakFrequency, "frequence_pic"},
    {Measure::AdaptationDrop, "chute_adaptation"},
    {Measure::HeldLegTension, "tension_patte_tenue"},
    {Measure::HeldLegFrequency, "frequence_patte_tenue"},
}};

} // namespace

std::string measureKey(Measure m) {
    for (const auto &[measure, key] : Keys)
        if (measure == m)
            return key;
    // A measure missing from the table gives an empty key.
    return {};
}

std::optional<Measure> measureFromKey(const std::string &key) {
    for (const auto &[measure, name] : Keys)
        if (key == name)
            return measure;
    return std::nullopt;
}

std::vector<Measure> allMeasures() {
    std::vector<Measure> all;
    for (const auto &entry : Keys)
        all.push_back(entry.first);
    return all;
}

std::string measureUnit(Measure m) {
    switch (m) {
    case Measure::HoldFrequency:
    case Measure::PeakFrequency:
    case Measure::HeldLegFrequency:
        return "imp/s";
    default:
        return "N";
    }
}

// Decided by the unit, so exactly the three discharge measures, given in imp/s, need a fibre.
bool needsFibre(Measure m) {
    return measureUnit(m) == "imp/s";
}

bool needsStretch(Measure m) {
    return m == Measure::PlateauTension || m == Measure::HoldFrequency ||
           m == Measure::AdaptationDrop;
}

bool needsRamp(Measure m) {
    return m == Measure::PeakFrequency;
}

double allowedError(const Exercise &e, double expected) {
    // A percentage applies to the size of the expected value: tolerance 10 with tolerancePercent
    // and expected -40 allows 4; without it, tolerance 2 allows 2 whatever the value.
    return e.tolerancePercent ? std::abs(expected) * e.tolerance / 100.0 : e.tolerance;
}

} // namespace exercises
