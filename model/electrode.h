#pragma once

namespace model {

// Fibre that carries the micro-electrodes: primary spindle fibre Ia, secondary spindle
// fibre II, or the motor fibre.
enum class Electrode { Ia, II, Motor };

} // namespace model
