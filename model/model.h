#pragma once

// The muscle and reflex model: state, one tick, and the texts exchanged with the
// apparatus movie.

#include "model/apparatus_command.h"
#include "model/electrode.h"
#include "model/state.h"
#include "model/step.h"
#include "model/stretch_text.h"
#include "model/tension_text.h"
