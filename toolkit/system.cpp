#include "toolkit/system.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace toolkit {

// Reads the primary screen's size and the current directory through Qt; with no primary screen the
// size is an invalid QSize.
QSize screenSize() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QString currentDirectory() {
    return QDir::toNativeSeparators(QDir::currentPath());
}

} // namespace toolkit
