#pragma once
// What the exercises read of the student's recording: one sample per recorded tick, in
// order, with what the program knew at that tick.

#include "model/electrode.h"

#include <cstdint>
#include <vector>

namespace exercises {

struct Sample {
    int32_t Preparation = 1;                       // 1 decerebrate cat, 2 spinal cat
    model::Electrode fibre = model::Electrode::II; // fibre under the electrodes
    int32_t Etirement = 0;                         // stretch, units (2 units = 1 mm)
    double Tension = 0.0;                          // newtons
    int32_t NombreImpulsions = 0;                  // impulses per second
    bool PatteEtiree = false;                      // the apparatus holds the leg
    bool startsRun = false; // first tick after a start, a clearing or a pause: not a
                            // continuation of the tick before
};

using Recording = std::vector<Sample>;

} // namespace exercises
