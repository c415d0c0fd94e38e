/*
 * Computes where a clearing draws: dot columns, graticule rows measured up from the zero row,
 * time-mark columns and label positions. All are plain numbers for display/clear.cpp to paint.
 */
#include "display/graticule.h"

#include "display/scales.h"
#include "model/arithmetic.h"

namespace display {

namespace arith = model::arith;

namespace {

constexpr int32_t DotSpacing = 8;
constexpr int32_t LabelLeft = 2;
// The stretch screen's time-scale label stands this far above the bottom edge.
constexpr int32_t StretchTimeLabelRise = 24;

} // namespace

std::vector<int32_t> dotColumns(int32_t width) {
    std::vector<int32_t> columns;
    // The columns are multiples of DotSpacing, starting from the second. A width of 30 gives
    // columns 16 and 24.
    const int32_t last = arith::quotient(width, DotSpacing);
    for (int32_t k = 2; k <= last; ++k) {
        columns.push_back(DotSpacing * k);
    }
    return columns;
}

std::vector<int32_t> stretchGraticuleRows(int32_t height) {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i <= 4; ++i) {
        // The offset works out to i/8 of the height. With a height of 160, the rows lie 0, 20, 40,
        // 60 and 80 pixels above the zero row.
        rows.push_back(arith::sub(
            zeroRow(height), arith::quotient(arith::quotient(arith::mul(2 * i, height), 8), 2)));
    }
    return rows;
}

std::vector<int32_t> tensionGraticuleRows(int32_t height) {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i <= 5; ++i) {
        // Here the offset is i/10 of the height, which gives six rows from the zero row up to half
        // the height.
        rows.push_back(arith::sub(
            zeroRow(height), arith::quotient(arith::quotient(arith::mul(10 * i, height), 50), 2)));
    }
    return rows;
}

std::vector<int32_t> timeMarkColumns(int32_t widthE, int32_t PasTemporel) {
    std::vector<int32_t> columns;
    if (PasTemporel <= 0) {
        return columns;
    }
    // There is one mark every TicksPerSecond ticks, from column 0 up to the last whole second that
    // fits on the stretch screen.
    const int32_t last = arith::quotient(arith::quotient(widthE, PasTemporel), TicksPerSecond);
    for (int32_t b = 0; b <= last; ++b) {
        columns.push_back(arith::mul(TicksPerSecond, arith::mul(b, PasTemporel)));
    }
    return columns;
}

StretchLabelPlaces stretchLabelPlaces(int32_t height, int32_t fontPoints) {
    return {QPoint(LabelLeft, zeroRow(height) - fontPoints), QPoint(LabelLeft, fontPoints),
            QPoint(LabelLeft, height - StretchTimeLabelRise)};
}

TensionLabelPlaces tensionLabelPlaces(int32_t height, int32_t fontPoints) {
    return {QPoint(LabelLeft, zeroRow(height) - fontPoints), QPoint(LabelLeft, fontPoints)};
}

NerveLabelPlaces nerveLabelPlaces(int32_t height, int32_t windowFontPoints,
                                  int32_t windowFontHeight) {
    return {QPoint(LabelLeft, height - windowFontHeight), QPoint(LabelLeft, windowFontPoints)};
}

} // namespace display
