// Draws the program's icon and the picture dialog's picture, in full colour, into the folder
// given as argument: kestrane_rgba.png (32 x 32, transparent background, drawn without
// anti-aliasing in a handful of colours) and ralouve_rgb.png (200 x 340). The build reduces
// them to 16 and 256 colours (resources/CMakeLists.txt, target "kestrane_pictures").
#include "icon_design.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QtMath>
#include <cstdio>

namespace {

// The icon: a black star-shaped nerve cell with a grey nucleus; its fibre runs down to a
// red muscle with horizontal stripes, drawn as a flat ellipse (icon_design.h), pixel by pixel.
QImage drawIcon() {
    using namespace icon_design;
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Muscle, striped.
    QPainterPath outline;
    outline.addEllipse(muscle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawEllipse(muscle);
    painter.save();
    painter.setClipPath(outline);
    painter.setPen(QPen(darkRed, 1));
    for (int y : stripeRows)
        painter.drawLine(0, y, 31, y);
    painter.restore();
    painter.setPen(QPen(darkRed, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(muscle.adjusted(0, 0, -1, -1));

    // Fibre and its ending on the muscle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(black);
    painter.drawRect(fibre);
    painter.drawRect(ending);

    // Cell body and nucleus.
    painter.drawPolygon(cell());
    // A round nucleus of 4 x 4 pixels.
    painter.setBrush(grey);
    painter.drawRect(15, 8, 2, 4);
    painter.drawRect(14, 9, 4, 2);
    return icon;
}

void ellipse(QPainter &painter, QPointF centre, double rx, double ry, const QColor &fill,
             const QColor &line = Qt::transparent, double width = 1.5) {
    painter.setPen(line.alpha() ? QPen(line, width) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, rx, ry);
}

// The picture dialog's picture: the test subject, a tabby cat lying down and facing the
// viewer, above three lines on white paper in its own words.
QImage drawPicture(const QString &family) {
    QImage picture(200, 340, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor coat(185, 147, 108);
    const QColor line(91, 70, 54);
    const QColor stripe(125, 95, 69);
    const QColor cream(236, 220, 198);
    const QColor pink(232, 169, 160);

    // The scene: a wall and a cushion.
    const QRectF scene(0, 0, 200, 246);
    QLinearGradient wall(0, 0, 0, scene.height());
    wall.setColorAt(0, QColor(214, 228, 236));
    wall.setColorAt(1, QColor(170, 192, 208));
    painter.fillRect(scene, wall);
    ellipse(painter, QPointF(100, 226), 96, 26, QColor(120, 52, 62), QColor(80, 30, 38), 2);
    ellipse(painter, QPointF(100, 219), 90, 20, QColor(150, 66, 78));

    // Tail, curled round the right side.
    QPainterPath tail;
    tail.moveTo(160, 206);
    tail.cubicTo(196, 200, 188, 240, 140, 236);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 13, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);
    painter.setPen(QPen(coat, 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);

    // Body, lying down; chest; front paws.
    ellipse(painter, QPointF(100, 186), 72, 40, coat, line, 2);
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(stripe, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(36 + i * 8, 160 + i * 2, 30, 40), 100 * 16, 70 * 16);
        painter.drawArc(QRectF(134 - i * 8, 160 + i * 2, 30, 40), 10 * 16, 70 * 16);
    }
    ellipse(painter, QPointF(100, 174), 30, 28, cream);
    for (double x : {76.0, 124.0}) {
        ellipse(painter, QPointF(x, 222), 19, 10, cream, line, 1.5);
        painter.setPen(QPen(line, 1));
        painter.drawLine(QPointF(x - 5, 216), QPointF(x - 5, 226));
        painter.drawLine(QPointF(x + 5, 216), QPointF(x + 5, 226));
    }

    // Ears.
    const QPolygonF leftEar({QPointF(56, 100), QPointF(60, 44), QPointF(94, 74)});
    const QPolygonF rightEar({QPointF(144, 100), QPointF(140, 44), QPointF(106, 74)});
    painter.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(coat);
    painter.drawPolygon(leftEar);
    painter.drawPolygon(rightEar);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pink);
    painter.drawPolygon(QPolygonF({QPointF(64, 90), QPointF(65, 56), QPointF(86, 76)}));
    painter.drawPolygon(QPolygonF({QPointF(136, 90), QPointF(135, 56), QPointF(114, 76)}));

    // Head, with the tabby "M" on the forehead.
    ellipse(painter, QPointF(100, 114), 50, 44, coat, line, 2);
    painter.setPen(QPen(stripe, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(100, 74), QPointF(100, 92));
    painter.drawLine(QPointF(90, 77), QPointF(93, 93));
    painter.drawLine(QPointF(110, 77), QPointF(107, 93));
    painter.drawLine(QPointF(54, 112), QPointF(66, 114));
    painter.drawLine(QPointF(146, 112), QPointF(134, 114));
    ellipse(painter, QPointF(100, 138), 24, 14, cream);

    // Eyes: green, open, calm.
    for (double x : {80.0, 120.0}) {
        QPainterPath eye;
        eye.moveTo(x - 12, 110);
        eye.quadTo(x, 98, x + 12, 110);
        eye.quadTo(x, 122, x - 12, 110);
        painter.setPen(QPen(QColor(40, 30, 24), 1.5));
        painter.setBrush(QColor(130, 196, 120));
        painter.drawPath(eye);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 20));
        painter.drawEllipse(QPointF(x, 110), 2.6, 8);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x + 3, 106), 1.6, 1.6);
    }

    // Nose, mouth, whiskers.
    painter.setPen(QPen(QColor(142, 79, 74), 1));
    painter.setBrush(QColor(217, 136, 128));
    painter.drawPolygon(QPolygonF({QPointF(93, 128), QPointF(107, 128), QPointF(100, 136)}));
    QPainterPath mouth;
    mouth.moveTo(90, 142);
    mouth.quadTo(99, 147, 100, 136);
    mouth.quadTo(101, 147, 110, 142);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 42, 32), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(mouth);
    painter.setPen(QPen(QColor(250, 246, 238), 1.1));
    for (int i = -1; i <= 1; ++i) {
        painter.drawLine(QPointF(84, 136 + 3 * i), QPointF(44, 130 + 9 * i));
        painter.drawLine(QPointF(116, 136 + 3 * i), QPointF(156, 130 + 9 * i));
    }

    // Edge between the picture and the paper.
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.drawLine(QPointF(0, 246.5), QPointF(200, 246.5));

    // Three centred lines, in the animal's own voice, in a dark grey script.
    const QStringList lines = {QStringLiteral("Ralouve, 15 mois"),
                               QStringLiteral("Ne vous inquiétez pas,"),
                               QStringLiteral("je vais très bien\u00a0!")};
    QFont font(family);
    font.setPixelSize(22);
    for (;;) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &text : lines)
            widest = qMax(widest, metrics.horizontalAdvance(text));
        if (widest <= 186 || font.pixelSize() <= 10)
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    painter.setPen(QColor(64, 64, 64));
    const QFontMetrics metrics(font);
    for (int i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines[i]);
        painter.drawText(QPointF((200 - width) / 2.0, 276 + i * 27), lines[i]);
    }
    return picture;
}

// The most script-like face installed: a chancery italic where there is one.
QString scriptFamily() {
    for (const char *family : {"Z003", "URW Chancery L", "P052", "DejaVu Serif"}) {
        QFont font(QString::fromLatin1(family));
        font.setItalic(true);
        // Fontconfig may add the foundry: "Z003 [urw]".
        const QString found = QFontInfo(font).family();
        if (found.section(QStringLiteral(" ["), 0, 0) == QString::fromLatin1(family))
            return found;
    }
    return QFont().family();
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString family = scriptFamily();
    std::printf("script face: %s\n", qPrintable(family));
    if (!drawIcon().save(folder.filePath(QStringLiteral("kestrane_rgba.png"))) ||
        !drawPicture(family).save(folder.filePath(QStringLiteral("ralouve_rgb.png")))) {
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
