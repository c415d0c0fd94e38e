// Draws the desktop's icons of the program into the folder given as argument: kestrane.svg
// (scalable) and kestrane_N.png at the sizes a desktop asks for, drawn as shapes with
// anti-aliasing from the design of the program's own 32 x 32 icon (icon_design.h), which
// stands as the 32 x 32 size itself (resources/CMakeLists.txt, target "kestrane_pictures").
#include "icon_design.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace icon_design;

// The shapes on the 32-unit grid, a pixel's row or column being one unit wide.

// The stripes: one unit high, across the muscle's ellipse as wide as it is at the stripe's
// edge farther from the middle, so that the ends stay under the outline.
std::vector<QRectF> stripes() {
    const QRectF body(muscle);
    const QPointF c = body.center();
    const double rx = body.width() / 2, ry = body.height() / 2;
    std::vector<QRectF> result;
    for (int y : stripeRows) {
        const double farEdge = y + 0.5 < c.y() ? y : y + 1;
        const double dy = (farEdge - c.y()) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
        result.emplace_back(c.x() - half, y, 2 * half, 1);
    }
    return result;
}

void paintIcon(QPainter &painter) {
    const QRectF body(muscle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawEllipse(body);
    painter.setBrush(darkRed);
    for (const QRectF &stripe : stripes())
        painter.drawRect(stripe);
    painter.setPen(QPen(darkRed, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(body.adjusted(0.5, 0.5, -0.5, -0.5));

    painter.setPen(Qt::NoPen);
    painter.setBrush(black);
    painter.drawRect(QRectF(fibre));
    painter.drawRect(QRectF(ending));
    painter.drawPolygon(cell());
    painter.setBrush(grey);
    painter.drawEllipse(cellCentre, nucleusRadius, nucleusRadius);
}

QImage drawPng(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    paintIcon(painter);
    return image;
}

QString number(double value) {
    return QString::number(value, 'g', 6);
}

QString colour(const QColor &c) {
    return c.name(QColor::HexRgb);
}

// The same shapes in SVG.
QString drawSvg() {
    const QRectF body(muscle);
    QString points;
    for (const QPointF &p : cell())
        points += number(p.x()) + u',' + number(p.y()) + u' ';
    QString stripeRects;
    for (const QRectF &stripe : stripes())
        stripeRects += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\"/>\n")
                           .arg(number(stripe.x()), number(stripe.y()), number(stripe.width()));
    const QPointF c = body.center();
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
               "viewBox=\"0 0 32 32\">\n"
               "  <title>Expérience de Kestrane</title>\n"
               "  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>\n"
               "  <g fill=\"%6\">\n%7  </g>\n"
               "  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%8\" ry=\"%9\" fill=\"none\" stroke=\"%6\" "
               "stroke-width=\"1\"/>\n")
               .arg(number(c.x()), number(c.y()), number(body.width() / 2),
                    number(body.height() / 2), colour(red), colour(darkRed), stripeRects,
                    number(body.width() / 2 - 0.5), number(body.height() / 2 - 0.5)) +
           QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%9\"/>\n"
                          "  <rect x=\"%5\" y=\"%6\" width=\"%7\" height=\"%8\" fill=\"%9\"/>\n")
               .arg(fibre.x())
               .arg(fibre.y())
               .arg(fibre.width())
               .arg(fibre.height())
               .arg(ending.x())
               .arg(ending.y())
               .arg(ending.width())
               .arg(ending.height())
               .arg(colour(black)) +
           QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n"
                          "  <circle cx=\"%3\" cy=\"%4\" r=\"%5\" fill=\"%6\"/>\n"
                          "</svg>\n")
               .arg(points.trimmed(), colour(black), number(cellCentre.x()), number(cellCentre.y()),
                    number(nucleusRadius), colour(grey));
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    for (int size : {16, 22, 24, 48, 64, 128, 256})
        written = written &&
                  drawPng(size).save(folder.filePath(QStringLiteral("kestrane_%1.png").arg(size)));
    QFile svg(folder.filePath(QStringLiteral("kestrane.svg")));
    written = written && svg.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              svg.write(drawSvg().toUtf8()) > 0;
    if (!written) {
        std::fprintf(stderr, "make_icons: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
