#pragma once
// The exercises read the program's kept recording (recording/) through this adapter: one
// exercises::Sample per kept tick, a new run wherever the ticks are not consecutive (a
// pause; the kept recording restarts at every reset, which ends a run too).

#include "exercises/recording.h"
#include "recording/recording.h"

namespace exercises {

Recording fromKeptRecording(const recording::Recording &kept);

} // namespace exercises
