#pragma once
// The measuring cursors' read-out as texts: a table for the box beside the screens and one
// line for the caption of the screens' image. A cursor on a column the sweep has not
// reached reads "—"; a cursor not placed leaves its column empty.

#include "recording/readout.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace recording {

// The text of "not reached".
inline constexpr std::string_view NotReached = "\u2014";

// Rows of four texts: a heading, then the value for A, for B, and B − A. The first row
// holds the headings "", "A", "B", "B − A". Then "Temps", "Étirement", "Tension",
// "Fréquence", "Impulsions" and "Fréquence moyenne".
using ReadoutRow = std::array<std::string, 4>;
std::vector<ReadoutRow> readoutTable(const Readout &readout, std::string_view decimalSeparator);

// "A : 1,2 s, 4,0 mm, 38,5 N, 21 imp/s ; B : … ; B − A : +0,8 s, …, 7 impulsions, 8,8 imp/s",
// or "" when no cursor is placed.
std::string readoutLine(const Readout &readout, std::string_view decimalSeparator);

} // namespace recording
