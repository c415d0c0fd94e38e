#pragma once
// An off-screen picture and its drawing surface. The surface keeps a brush, a pen, a font
// and a current pen position, and draws with these rules:
// - fillRect fills with the brush colour, right and bottom edges excluded;
// - lineTo draws from the pen position to the given point, start point included and end
//   point excluded, then leaves the pen on the end point (one pixel wide, Bresenham);
// - textOut places the top-left corner of the text's character cell at the given point and
//   fills the cell behind the glyphs with the brush colour.
// Everything that falls outside the picture is clipped and has no effect. Lines and pixels
// are written straight into the picture's scanlines; only text goes through QPainter.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

namespace toolkit {

class Canvas {
public:
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    QColor brushColor() const { return QColor(brush_); }
    void setBrushColor(const QColor &colour) { brush_ = colour.rgb(); }
    QColor penColor() const { return QColor(pen_); }
    void setPenColor(const QColor &colour) { pen_ = colour.rgb(); }
    QColor fontColor() const { return QColor(fontColour_); }
    void setFontColor(const QColor &colour) { fontColour_ = colour.rgb(); }

    // The font of the surface: the application's default family at 8 points unless set.
    const QFont &font() const { return font_; }
    void setFont(const QFont &font) { font_ = font; }
    int fontSizePoints() const;
    int fontHeightPixels() const;

    void fillRect(int left, int top, int right, int bottom);
    void setPixel(int x, int y, QRgb colour);
    void moveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void lineTo(int x, int y);
    QPoint penPosition() const { return penPos_; }
    void textOut(int x, int y, const QString &text);

private:
    friend class Picture;
    explicit Canvas(QImage &image);

    QImage &image_;
    QRgb brush_ = 0xffffffffu;
    QRgb pen_ = 0xff000000u;
    QRgb fontColour_ = 0xff000000u;
    QFont font_;
    QPoint penPos_;
};

class Picture {
public:
    Picture();
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    // Gives the picture a new size; its content is then filled with the brush colour.
    void setSize(int w, int h);
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isEmpty() const { return image_.isNull(); }
    const QImage &image() const { return image_; }
    Canvas &canvas() { return canvas_; }

private:
    QImage image_;
    Canvas canvas_;
};

} // namespace toolkit
