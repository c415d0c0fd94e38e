#pragma once
// Keeps modal windows from blocking a driver that runs with no user at the keyboard: each
// time a watched window is shown, `whileShown` runs from inside its modal loop, then the
// window is closed if it is still open, which ends the modal showing.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalCloser : public QObject {
public:
    void watch(QWidget *window) { window->installEventFilter(this); }

    std::function<void(QWidget *)> whileShown;
    int showings = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            ++showings;
            const QPointer<QWidget> window = static_cast<QWidget *>(watched);
            // Queued: the opener's modal loop runs it.
            QTimer::singleShot(0, this, [this, window] {
                if (window && whileShown)
                    whileShown(window);
                if (window && window->isVisible())
                    window->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};
