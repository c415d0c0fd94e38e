#pragma once

#include <cstdint>
#include <string_view>

namespace model {

// Converts the stretch text read from the apparatus movie to an integer, leniently:
// leading spaces (only ' ') are skipped, then one optional '-' or '+', then an optional
// hexadecimal prefix ("$", "x", "X", "0x" or "0X"), then digits up to the first character
// that is not a digit of the base. The sign applies only when the text ends right after
// the digits ("-3" gives -3, "-7.5" gives 7). No digit gives 0. Digits beyond the 32-bit
// range wrap around modulo 2^32.
int32_t stretchFromText(std::string_view text);

} // namespace model
