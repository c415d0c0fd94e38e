#pragma once
// French typography and numbers for the exercises' texts.

#include <optional>
#include <string>

namespace exercises {

// A non-breaking space (before « : ; ! ? », inside « », between a number and its unit).
inline constexpr const char *Nbsp = "\u00a0";

// « text », with non-breaking spaces inside.
std::string quoted(const std::string &text);

// French typography for a text typed with plain spaces: non-breaking spaces before « : ; ! ? »,
// inside « », and between a number and the word that follows it (4 mm, 2 secondes).
std::string typeset(const std::string &text);

// At most one decimal, with a decimal comma, no trailing zero: 32, 10,6, -4.
std::string frenchNumber(double value);

// A number as a student types it: "32", "32,5", "32.5", " 32,5 N", "21 imp/s".
std::optional<double> parseNumber(const std::string &text);

} // namespace exercises
