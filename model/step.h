#pragma once

#include "model/electrode.h"
#include "model/state.h"

#include <cstdint>
#include <string_view>

namespace model {

// What one tick computes besides the state.
struct TickResult {
    int32_t VariationEtirement; // rate term: change of stretch between the two previous readings
    int32_t NombreImpulsions;   // discharge count of the fibre under the electrodes, >= 0
};

// One model tick, from the stretch text just read from the apparatus movie to the new
// tension and discharge count. DernierY is the sweep's last stretch point (> 0 when there
// is a previous point; otherwise the rate term is 0). The electrode only chooses the count;
// it never changes the state. With Preparation 0 (no animal) nothing changes and the
// result is {0, 0}; the caller does not call it then.
TickResult step(ModelState &s, std::string_view stretchText, int32_t DernierY, Electrode e);

} // namespace model
