#include "toolkit/form.h"

#include "toolkit/error_box.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace toolkit {

Form::Form(QWidget *parent) : QMainWindow(parent) {}

void Form::setFrameless() {
    setWindowFlag(Qt::FramelessWindowHint, true);
}

void Form::showFillingDesktop() {
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    show();
    activateWindow();
}

bool Form::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && !activatedSinceShown_) {
        activatedSinceShown_ = true;
        const bool handled = QMainWindow::event(event);
        runGuarded([this] { onActivate(); });
        return handled;
    }
    return QMainWindow::event(event);
}

void Form::closeEvent(QCloseEvent *event) {
    runGuarded([this] { onClose(); });
    event->accept();
}

void Form::hideEvent(QHideEvent *event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous()) {
        activatedSinceShown_ = false;
        emit closed();
    }
}

} // namespace toolkit
