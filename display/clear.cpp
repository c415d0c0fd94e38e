/*
 * Repaints the three oscilloscope screens from nothing. Each picture takes the scheme's colours,
 * takes the given size if it is still empty, and is filled; then the stretch and tension screens
 * get graticule dots, all three get time marks along the bottom, and each gets its labels. The
 * helpers draw with the canvas's current pen and font, so clearScreens sets the colours before any
 * of them runs.
 */
#include "display/clear.h"

#include "display/graticule.h"
#include "display/labels.h"

#include <vector>

namespace display {

namespace {

void setColours(toolkit::Picture &picture, const ScreenColours &colours) {
    picture.canvas().setBrushColor(QColor(colours.background));
    picture.canvas().setPenColor(QColor(colours.pen));
}

void fill(toolkit::Picture &picture) {
    picture.canvas().fillRect(0, 0, picture.width(), picture.height());
}

void drawDots(toolkit::Picture &picture, const std::vector<int32_t> &rows) {
    toolkit::Canvas &canvas = picture.canvas();
    // Every dot takes the pen colour that setColours gave this picture, so the colours must be set
    // before the dots are drawn.
    const QRgb pen = canvas.penColor().rgb();
    const std::vector<int32_t> columns = dotColumns(picture.width());
    for (const int32_t y : rows) {
        for (const int32_t x : columns) {
            canvas.setPixel(x, y, pen);
        }
    }
}

void drawTimeMarks(toolkit::Picture &picture, const std::vector<int32_t> &columns) {
    toolkit::Canvas &canvas = picture.canvas();
    const int h = picture.height();
    for (const int32_t x : columns) {
        // Each mark rises from the bottom edge by TimeMarkLength pixels.
        canvas.moveTo(x, h);
        canvas.lineTo(x, h - TimeMarkLength);
    }
}

void useTextColour(toolkit::Canvas &canvas) {
    // Labels are written in the scheme's pen colour.
    canvas.setFontColor(canvas.penColor());
}

void textOut(toolkit::Canvas &canvas, QPoint at, const QString &text) {
    canvas.textOut(at.x(), at.y(), text);
}

} // namespace

void clearScreens(Screens &screens, SweepState &sweep, QSize sizeE, QSize sizeT, QSize sizeN,
                  Scheme scheme, model::Electrode electrode, int windowFontPoints,
                  int windowFontHeight) {
    // The next sweep starts at the left edge with no previous point to join.
    sweep.PositionBalayage = 0;
    sweep.DernierY = -1;

    const SchemeColours colours = schemeColours(scheme);
    setColours(screens.E, colours.E);
    setColours(screens.T, colours.T);
    setColours(screens.N, colours.N);

    const std::pair<toolkit::Picture *, QSize> sizes[] = {
        {&screens.E, sizeE}, {&screens.T, sizeT}, {&screens.N, sizeN}};
    for (const auto &[picture, size] : sizes) {
        // A picture that already has a size keeps it, and the given size is ignored. Sizing comes
        // before the fill because the fill covers the picture's current width and height.
        if (picture->isEmpty()) {
            picture->setSize(size.width(), size.height());
        }
        fill(*picture);
    }

    drawDots(screens.E, stretchGraticuleRows(screens.E.height()));
    drawDots(screens.T, tensionGraticuleRows(screens.T.height()));

    // The mark columns come from the stretch screen's width and serve all three screens, which are
    // equally wide.
    const std::vector<int32_t> marks = timeMarkColumns(screens.E.width(), sweep.PasTemporel);
    drawTimeMarks(screens.E, marks);
    drawTimeMarks(screens.T, marks);
    drawTimeMarks(screens.N, marks);

    toolkit::Canvas &e = screens.E.canvas();
    useTextColour(e);
    const StretchLabelPlaces stretch = stretchLabelPlaces(screens.E.height(), e.fontSizePoints());
    textOut(e, stretch.zero, ZeroLabel);
    textOut(e, stretch.title, StretchTitle);
    textOut(e, stretch.timeScale, TimeScaleLabel);

    toolkit::Canvas &t = screens.T.canvas();
    useTextColour(t);
    const TensionLabelPlaces tension = tensionLabelPlaces(screens.T.height(), t.fontSizePoints());
    textOut(t, tension.zero, ZeroLabel);
    textOut(t, tension.title, TensionTitle);

    toolkit::Canvas &n = screens.N.canvas();
    useTextColour(n);
    // Unlike the other two screens, the nerve screen's labels are placed with the window's font
    // rather than the canvas's.
    const NerveLabelPlaces nerve =
        nerveLabelPlaces(screens.N.height(), windowFontPoints, windowFontHeight);
    textOut(n, nerve.timeScale, TimeScaleLabel);
    textOut(n, nerve.electrode, electrodeLabel(electrode));
}

} // namespace display
