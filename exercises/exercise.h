#pragma once
// One exercise of the Travaux pratiques: its texts, the measure the program computes from
// the student's recording, the measure's conditions and the tolerance of the answer.

#include "model/electrode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace exercises {

// What the program can measure on a recording. The file names them by their keys
// (measureKey).
enum class Measure {
    RestingTension,   // tension_repos: mean tension at rest, stretch 0
    PlateauTension,   // tension_plateau: tension at the end of a hold at a stretch
    HoldFrequency,    // frequence_maintien: mean discharge during a hold at a stretch
    PeakFrequency,    // frequence_pic: highest discharge during a fast or slow ramp
    AdaptationDrop,   // chute_adaptation: tension at the top of a ramp less the plateau
    HeldLegTension,   // tension_patte_tenue: tension while the apparatus holds the leg
    HeldLegFrequency, // frequence_patte_tenue: discharge while the leg is held
};

enum class Ramp { Fast, Slow };

struct Exercise {
    std::string id;           // short name, for the progress and the report
    std::string titre;        // title
    std::string but;          // goal
    std::string preparation;  // what to set up
    std::string manipulation; // what to do
    std::string aMesurer;     // what to measure, as the student reads it
    std::string indice;       // hint shown with a refused answer

    Measure mesure = Measure::RestingTension;
    int32_t Preparation = 1;               // 1 decerebrate cat, 2 spinal cat
    std::optional<model::Electrode> fibre; // for the discharge measures
    std::optional<double> etirementMm;     // for the measures at a stretch
    std::optional<Ramp> rampe;             // for the peak discharge

    double tolerance = 0.0;        // absolute, in the measure's unit, or a percentage
    bool tolerancePercent = false; // of the expected value

    friend bool operator==(const Exercise &, const Exercise &) = default;
};

// The measure's key in the file ("tension_repos" …), and back.
std::string measureKey(Measure m);
std::optional<Measure> measureFromKey(const std::string &key);
// "N" or "imp/s".
std::string measureUnit(Measure m);
// What each measure needs besides the animal, for the file's checks and its documentation.
bool needsFibre(Measure m);
bool needsStretch(Measure m);
bool needsRamp(Measure m);
std::vector<Measure> allMeasures();

// The allowed distance from the expected value.
double allowedError(const Exercise &e, double expected);

} // namespace exercises
