/*
 * Runs onActivate once per showing, guarded by activatedSinceShown_. The call comes either
 * directly from showFillingDesktop or from the first WindowActivate event. A hide not caused by
 * the system resets the flag and emits closed, so the next showing activates again. closeEvent
 * runs onClose under runGuarded and always accepts.
 */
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
    if (isVisible())
        raiseActivation();
}

void Form::raiseActivation() {
    if (activatedSinceShown_)
        return;
    activatedSinceShown_ = true;
    runGuarded([this] { onActivate(); });
}

bool Form::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && !activatedSinceShown_) {
        // Qt handles the activation first, then onActivate runs. Once the flag is set, later
        // activations go straight to the base class.
        const bool handled = QMainWindow::event(event);
        raiseActivation();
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
    // Spontaneous hides, which come from the system, neither reset the activation nor count as
    // closing.
    if (!event->spontaneous()) {
        activatedSinceShown_ = false;
        emit closed();
    }
}

} // namespace toolkit
