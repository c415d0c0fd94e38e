#pragma once

#include "model/state.h"

#include <string_view>

namespace model {

// The apparatus movie's leg signals: "pattetiree" (leg held stretched) and "pattelachee"
// (leg let go) set PatteEtiree; the model sees the change at its next tick. The match is
// exact and case-sensitive. Returns whether the command was one of the two.
bool applyApparatusCommand(ModelState &s, std::string_view command);
bool applyApparatusCommand(ModelState &s, std::u16string_view command);

} // namespace model
