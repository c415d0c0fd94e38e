#pragma once
// The oscilloscope screens and the recording sweep.

#include "display/clear.h"
#include "display/graticule.h"
#include "display/labels.h"
#include "display/scales.h"
#include "display/screens.h"
#include "display/spikes.h"
#include "display/sweep.h"
