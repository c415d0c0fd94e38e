#include "toolkit/modal.h"

#include "toolkit/form.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

namespace toolkit {

void showModal(Form *window) {
    // The window that was active gets the focus back afterwards, also where no window
    // manager hands it back.
    const QPointer<QWidget> previous = QApplication::activeWindow();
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
    if (previous && previous->isVisible())
        previous->activateWindow();
}

} // namespace toolkit
