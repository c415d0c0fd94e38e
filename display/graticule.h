#pragma once
// The fixed drawing of a cleared screen: graticule dots, time marks and label places.
// Positions are returned whether or not they fall inside the screen; drawing clips.

#include <QPoint>
#include <cstdint>
#include <vector>

namespace display {

// Dot columns x = 16, 24, …, 8 × (W div 8); none when W div 8 is below 2.
std::vector<int32_t> dotColumns(int32_t width);

// Rows of the stretch dots, for 0, 2, 4, 6 and 8 stretch units (one graduation each).
std::vector<int32_t> stretchGraticuleRows(int32_t height);

// Rows of the tension dots, for 0, 10, …, 50 N.
std::vector<int32_t> tensionGraticuleRows(int32_t height);

// Columns of the time marks, one second of sweep apart from x = 0, as many as the stretch
// screen's width W_E holds: x = 10 × b × PasTemporel for b = 0 … (W_E div P) div 10.
// A time step of 0 or less gives no marks.
std::vector<int32_t> timeMarkColumns(int32_t widthE, int32_t PasTemporel);

// A time mark runs from the bottom edge y = H upward to H − TimeMarkLength, end excluded.
inline constexpr int32_t TimeMarkLength = 16;

// Top-left corners of the label cells. fontPoints is the point size of the screen's own
// font taken as pixels; the nerve screen's labels use the window's font instead.
struct StretchLabelPlaces {
    QPoint zero;
    QPoint title;
    QPoint timeScale;
};
struct TensionLabelPlaces {
    QPoint zero;
    QPoint title;
};
struct NerveLabelPlaces {
    QPoint timeScale;
    QPoint electrode;
};

StretchLabelPlaces stretchLabelPlaces(int32_t height, int32_t fontPoints);
TensionLabelPlaces tensionLabelPlaces(int32_t height, int32_t fontPoints);
NerveLabelPlaces nerveLabelPlaces(int32_t height, int32_t windowFontPoints,
                                  int32_t windowFontHeight);

} // namespace display
