#pragma once

#include <cstdint>

namespace model {

// Resting tension of the muscle, in newtons.
inline constexpr int32_t TensionBase = 8;

// Everything the model keeps from one tick to the next. All of it starts at zero / false;
// the main window sets Preparation when an animal is put on the apparatus.
struct ModelState {
    int32_t Etirement = 0;          // stretch read at the latest tick
    int32_t EtirementPrecedent = 0; // stretch read at the tick before
    double Raideur = 0.0;           // 0.75 x Etirement
    double Tension = 0.0;           // muscle tension in newtons
    int32_t Preparation = 0;        // 0 no animal, 1 decerebrate cat, 2 spinal cat
    double Adaptation = 0.0;        // relaxation term subtracted from the tension
    double Inhibition = 0.0;        // grows while the leg is held stretched
    bool PatteEtiree = false;       // the apparatus holds the leg stretched
    bool PatteEtireePrecedente = false;

    friend bool operator==(const ModelState &, const ModelState &) = default;
};

// The model's share of the recording reset: Adaptation 1000 (cut down at the next tick),
// no inhibition, leg not held. Stretch, stiffness, tension and animal are kept.
void resetModel(ModelState &s);

} // namespace model
