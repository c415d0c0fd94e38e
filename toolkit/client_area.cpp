/*
 * Keeps kept_, an image of everything the area shows. copyPictures paints the pictures into it,
 * lets the composer draw over the whole image, then repaints their bounding rectangle at once.
 * paintEvent only copies parts of kept_ to the screen. resizeEvent regrows kept_ and keeps its old
 * content.
 */
#include "toolkit/client_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace toolkit {

ClientArea::ClientArea(QWidget *parent) : QWidget(parent) {
    // paintEvent covers every exposed pixel from kept_, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::copyPictures(std::span<const PictureCopy> copies) {
    // Before the first resize, kept_ is null and copies are dropped.
    if (kept_.isNull())
        return;
    QRegion changed;
    {
        QPainter painter(&kept_);
        // In Source mode the pictures replace the pixels under them instead of blending with their
        // alpha.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const PictureCopy &copy : copies) {
            if (!copy.picture || copy.picture->isNull())
                continue;
            painter.drawImage(copy.at, *copy.picture);
            changed += QRect(copy.at, copy.picture->size());
        }
    }
    if (composer_)
        composer_(kept_);
    // For example, copies at (0,0) and (50,50), each 10×10, repaint the single 60×60 rectangle
    // from the origin.
    if (isVisible() && !changed.isEmpty())
        repaint(changed.boundingRect()); // one rectangle: far cheaper than a region
    emit copied();
}

void ClientArea::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // On a scaled display the copy is enlarged to the display's pixels: nearest neighbour, so
    // that the screens' one-pixel dots and traces stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect &rect : event->region())
        painter.drawImage(rect.topLeft(), kept_, rect);
}

void ClientArea::mousePressEvent(QMouseEvent *event) {
    emit pressed(event->position().toPoint(), event->button(), event->modifiers());
    QWidget::mousePressEvent(event);
}

void ClientArea::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (kept_.size() == size())
        return;
    QImage grown(size(), QImage::Format_RGB32);
    // New area shows the button colour. The old content stays at the top left, and shrinking crops
    // it.
    grown.fill(palette().color(QPalette::Button));
    if (!kept_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, kept_);
    }
    kept_ = grown;
}

} // namespace toolkit
