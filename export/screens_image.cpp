/*
 * Composes the export image. screensImage cuts the screens' rectangle out of the window image,
 * measures the caption wrapped to that width, and adds a white band of that height below it for
 * the text. pngBytes encodes an image as PNG into a byte array in memory.
 */
#include "export/screens_image.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>

namespace exporting {

QImage screensImage(const QImage &window, const QRect &screens, const QString &caption,
                    const QFont &font) {
    const QImage shown = window.copy(screens).convertToFormat(QImage::Format_RGB32);
    constexpr int Margin = 6;
    const QFontMetrics metrics(font);
    // A width of at least 1 keeps the wrap rectangle valid when the cut is narrower than both
    // margins. The height of 10000 only leaves room to measure a caption of any length.
    const QRect textArea(Margin, 0, std::max(shown.width() - 2 * Margin, 1), 10000);
    const QRect needed = metrics.boundingRect(textArea, Qt::TextWordWrap | Qt::AlignLeft, caption);
    // The band is the wrapped text's height plus a 6-pixel margin above and below; for example,
    // two lines of 15 px give a 42 px band.
    const int band = needed.height() + 2 * Margin;

    QImage image(shown.width(), shown.height() + band, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source mode copies the screens' pixels unchanged. SourceOver is set back afterwards so the
    // text is blended onto the white band.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, shown);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(Margin, shown.height() + Margin, textArea.width(), needed.height()),
                     Qt::TextWordWrap | Qt::AlignLeft, caption);
    painter.end();
    return image;
}

QByteArray pngBytes(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace exporting
