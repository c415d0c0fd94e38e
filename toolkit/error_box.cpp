/*
 * Shows errors in a modal critical box captioned with a title kept in file-local state. boxOpen
 * guards against a second box: while exec() runs its nested event loop, further errors go to
 * standard error. runGuarded turns any exception escaping its work into such a box.
 */
#include "toolkit/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <exception>

namespace toolkit {

namespace {
bool boxOpen = false;
QString title;
} // namespace

void setApplicationTitle(const QString &newTitle) {
    title = newTitle;
}

QString applicationTitle() {
    return title;
}

void showErrorBox(const QString &message) {
    if (boxOpen) {
        QTextStream(stderr) << title << ": " << message << Qt::endl;
        return;
    }
    boxOpen = true;
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("errorBox"));
    // exec() runs a nested event loop, so timers firing there can call showErrorBox again. They
    // meet boxOpen set.
    box.exec();
    boxOpen = false;
}

void runGuarded(const std::function<void()> &work) {
    try {
        work();
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        // An exception not derived from std::exception carries no text, so a fixed message is
        // shown.
        showErrorBox(QStringLiteral("Erreur inconnue."));
    }
}

} // namespace toolkit
