#include "toolkit/modal.h"

#include "toolkit/form.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace toolkit {

void showModal(Form *window) {
    QEventLoop loop;
    const auto onClosed = QObject::connect(window, &Form::closed, &loop, &QEventLoop::quit);
    const auto onQuit =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    if (window->isVisible())
        loop.exec();
    QObject::disconnect(onClosed);
    QObject::disconnect(onQuit);
}

} // namespace toolkit
