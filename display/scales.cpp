/*
 * Turns values into screen rows with the library's wrapping arithmetic. For example, H = 200 and e
 * = 4 give 150 − (800 div 8) div 2 = 100.
 */
#include "display/scales.h"

#include "model/arithmetic.h"

namespace display {

namespace arith = model::arith;

int32_t zeroRow(int32_t height) {
    return arith::quotient(arith::mul(3, height), 4);
}

int32_t stretchRow(int32_t height, int32_t Etirement) {
    return arith::sub(zeroRow(height),
                      arith::quotient(arith::quotient(arith::mul(height, Etirement), 8), 2));
}

int32_t tensionRow(int32_t height, double Tension) {
    // Extended precision keeps H × T exact before halving.
    const long double r = static_cast<long double>(height) * Tension / 50.0L / 2.0L;
    return arith::sub(zeroRow(height), arith::nearestInt32(r));
}

int32_t baselineRow(int32_t height) {
    return zeroRow(height);
}

int32_t spikeTopRow(int32_t height) {
    return arith::quotient(height, 4);
}

} // namespace display
