#pragma once
// The client area of a window that receives copies of off-screen pictures. A copy draws at
// once (a synchronous repaint of the rectangles concerned). The area keeps what it was
// last given, so a repaint asked by the system shows the last copy again instead of a
// blank rectangle; where nothing was ever copied it shows the button-face colour. A composer
// may draw over the copied pictures before they show (overlays that are no part of them).

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <span>
#include <utility>

namespace toolkit {

struct PictureCopy {
    const QImage *picture;
    QPoint at; // top left of the picture on the client area
};

class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);

    void copyPictures(std::span<const PictureCopy> copies);

    // Called with what the area keeps after each copy's pictures are in, before it shows.
    void setComposer(std::function<void(QImage &)> composer) { composer_ = std::move(composer); }

    // What the area shows (for tests and screenshots).
    const QImage &kept() const { return kept_; }

signals:
    // After each copy, once it is on the window.
    void copied();
    // A mouse button pressed on the area itself (not on a child widget).
    void pressed(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage kept_;
    std::function<void(QImage &)> composer_;
};

} // namespace toolkit
