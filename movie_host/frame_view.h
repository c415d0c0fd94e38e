#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace movie_host {

namespace film {
class Writer;
}

// Shows the frames a movie process draws, and hands it the mouse, wheel, keyboard and
// focus events it receives, and its size.
class FrameView : public QWidget {
    Q_OBJECT

public:
    using Sender = std::function<void(const film::Writer &)>;
    explicit FrameView(Sender send, QWidget *parent = nullptr);

    // Puts rows first … first + rows - 1 of a frame of the given size on screen; a frame of
    // another size than the one shown must come whole. Returns false (and shows nothing)
    // where the pixels do not fit that description.
    bool showRows(int width, int height, int first, int rows, const QByteArray &pixels);
    void clear(const QColor &colour);
    const QImage &frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab belongs to the movie

private:
    void passMouse(QMouseEvent *event);
    void passKey(QKeyEvent *event);

    Sender send_;
    QImage frame_;
    QColor background_ = Qt::white;
};

} // namespace movie_host
