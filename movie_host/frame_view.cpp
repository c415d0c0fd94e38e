/*
 * Shows the frames a movie process sends, kept in a QImage, and turns the widget's input, focus
 * and size events into protocol messages for the Sender callback. showRows checks and copies a
 * band of rows, then repaints only that band. paintEvent fills the damaged area with the
 * background colour and draws the image over it. clear drops the image, so only the background
 * shows until a whole new frame comes.
 */
#include "movie_host/frame_view.h"

#include "movie_host/film_protocol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstring>

namespace movie_host {

using film::Message;
using film::Writer;

FrameView::FrameView(Sender send, QWidget *parent) : QWidget(parent), send_(std::move(send)) {
    // StrongFocus lets the widget take the keyboard by Tab or by click. Mouse tracking sends moves
    // even while no button is held.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // paintEvent covers every pixel itself, so Qt need not erase the widget before it paints.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FrameView::showRows(int width, int height, int first, int rows, const QByteArray &pixels) {
    // Everything is checked before frame_ is touched. Example: width 100 with rows 10 needs
    // exactly 4000 bytes. The test first > height - rows rejects a band that runs past the last
    // line without computing first + rows.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || first < 0 || rows <= 0 ||
        first > height - rows || pixels.size() != qsizetype(rows) * width * 4)
        return false;
    if (frame_.size() != QSize(width, height)) {
        // A band can only patch an image of the same size. A new size starts a new image, and its
        // pixels are not initialised, so it must be filled whole.
        if (first != 0 || rows != height)
            return false;
        frame_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    }
    const qsizetype row = qsizetype(width) * 4;
    for (int y = 0; y < rows; ++y)
        std::memcpy(frame_.scanLine(first + y), pixels.constData() + y * row, size_t(row));
    // Only the changed band is repainted.
    update(0, first, width, rows);
    return true;
}

void FrameView::clear(const QColor &colour) {
    frame_ = QImage();
    background_ = colour;
    update();
}

void FrameView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), background_);
    if (!frame_.isNull())
        painter.drawImage(event->rect().topLeft(), frame_, event->rect());
}

void FrameView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Each resize, the first one when the widget is shown included, gives the movie process the
    // new size.
    send_(Writer(Message::Resize).i32(width()).i32(height()));
}

void FrameView::passMouse(QMouseEvent *event) {
    send_(Writer(Message::Mouse)
              .i32(int(event->type()))
              .f64(event->position().x())
              .f64(event->position().y())
              .i32(int(event->button()))
              .i32(int(event->buttons()))
              .i32(int(event->modifiers())));
    // The event is accepted so it does not travel on to parent widgets.
    event->accept();
}

void FrameView::mousePressEvent(QMouseEvent *event) {
    // A click takes the keyboard focus before the press is passed on, so the process gets Focus
    // before the mouse event.
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    passMouse(event);
}

void FrameView::mouseReleaseEvent(QMouseEvent *event) {
    passMouse(event);
}

void FrameView::mouseDoubleClickEvent(QMouseEvent *event) {
    passMouse(event);
}

void FrameView::mouseMoveEvent(QMouseEvent *event) {
    passMouse(event);
}

void FrameView::wheelEvent(QWheelEvent *event) {
    send_(Writer(Message::Wheel)
              .f64(event->position().x())
              .f64(event->position().y())
              .i32(event->angleDelta().x())
              .i32(event->angleDelta().y())
              .i32(int(event->buttons()))
              .i32(int(event->modifiers())));
    event->accept();
}

void FrameView::passKey(QKeyEvent *event) {
    send_(Writer(Message::Key)
              .i32(int(event->type()))
              .i32(event->key())
              .i32(int(event->modifiers()))
              .text(event->text())
              .u8(event->isAutoRepeat() ? 1 : 0));
    event->accept();
}

void FrameView::keyPressEvent(QKeyEvent *event) {
    passKey(event);
}

void FrameView::keyReleaseEvent(QKeyEvent *event) {
    passKey(event);
}

void FrameView::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    send_(Writer(Message::Focus).u8(1));
}

void FrameView::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    send_(Writer(Message::Focus).u8(0));
}

} // namespace movie_host
