#pragma once

#include <string>
#include <string_view>

namespace model {

// The tension text sent to the apparatus movie: the tension to the nearest tenth (halves
// to the even tenth), up to 15 significant digits, no trailing zeros, no separator when
// whole, then " N". decimalSeparator is the user's (",", or "." when none is set).
// Examples with ",": 8 -> "8 N", 10.625 -> "10,6 N", 42.25 -> "42,2 N".
// From 10^15 on the value is written with an exponent: "3,45876451382054E18 N".
std::string tensionText(double tension, std::string_view decimalSeparator);

} // namespace model
