#pragma once

// Integer and real helpers of the model. The model's integers are 32-bit and wrap around
// in two's complement on overflow (done in unsigned arithmetic, so never undefined); its
// reals are evaluated in long double (extended precision on x86-64) and rounded once when
// stored in a double.

#include <cmath>
#include <cstdint>
#include <limits>

namespace model::arith {

constexpr int32_t add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Quotient truncated toward zero (C++ '/' already does so). The divisor must be neither
// 0 nor -1; the model only divides by positive constants.
constexpr int32_t quotient(int32_t a, int32_t b) {
    return a / b;
}

// Nearest integer, halves to the even neighbour (the default rounding mode), saturated
// to the 32-bit range; NaN gives 0.
inline int32_t nearestInt32(long double x) {
    const long double r = std::rint(x);
    if (std::isnan(r)) {
        return 0;
    }
    if (r >= 2147483648.0L) {
        return std::numeric_limits<int32_t>::max();
    }
    if (r < -2147483648.0L) {
        return std::numeric_limits<int32_t>::min();
    }
    // Through double: exact for whole values in range, and much cheaper on x87 than a
    // direct conversion, which switches the rounding mode back and forth.
    return static_cast<int32_t>(static_cast<double>(r));
}

} // namespace model::arith
