#pragma once
// The oscilloscope screens and the recording sweep.

#include "display/clear.h"
#include "display/cursors.h"
#include "display/graticule.h"
#include "display/kept_trace.h"
#include "display/labels.h"
#include "display/overlay.h"
#include "display/scales.h"
#include "display/screens.h"
#include "display/spikes.h"
#include "display/sweep.h"
