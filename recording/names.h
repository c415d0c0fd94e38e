#pragma once
// The French names of a recording's conditions, as the read-out, the kept trace's legend,
// the image caption and the exported table write them.

#include "model/electrode.h"

#include <cstdint>
#include <string>

namespace recording {

// "chat décérébré", "chat démédullé", "aucun animal".
std::string animalName(int32_t Preparation);
// "fibre Ia", "fibre II", "fibre motrice".
std::string fibreName(model::Electrode fibre);
// "étroite", "normale", "large", "très large" for 4, 8, 12, 16 pixels per tick.
std::string timeScaleName(int32_t PasTemporel);

} // namespace recording
