#include "recording/names.h"

namespace recording {

std::string animalName(int32_t Preparation) {
    switch (Preparation) {
    case 1:
        return "chat décérébré";
    case 2:
        return "chat démédullé";
    default:
        return "aucun animal";
    }
}

std::string fibreName(model::Electrode fibre) {
    switch (fibre) {
    case model::Electrode::Ia:
        return "fibre Ia";
    case model::Electrode::Motor:
        return "fibre motrice";
    case model::Electrode::II:
        break;
    }
    return "fibre II";
}

std::string timeScaleName(int32_t PasTemporel) {
    switch (PasTemporel) {
    case 4:
        return "étroite";
    case 12:
        return "large";
    case 16:
        return "très large";
    default:
        return "normale";
    }
}

} // namespace recording
