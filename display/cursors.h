#pragma once
// Where the measuring cursors may stand: on the columns where a tick's points fall,
// 8 + k × PasTemporel (k = 0, 1, …), inside the screen. Columns count from the screens' left
// edge (the three screens are equally wide and share their left edge).

#include <cstdint>

namespace display {

// The tick column nearest to x (the left one of two equally near), kept inside a screen
// `width` pixels wide.
int32_t nearestTickColumn(int32_t x, int32_t PasTemporel, int32_t width);

// The tick column `ticks` ticks to the right of `column` (to the left when negative), kept
// inside the screen.
int32_t stepTickColumn(int32_t column, int32_t ticks, int32_t PasTemporel, int32_t width);

} // namespace display
