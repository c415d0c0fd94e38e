#pragma once
// Facts of the system the windows read.

#include <QSize>
#include <QString>

namespace toolkit {

// The primary screen's full size in pixels.
QSize screenSize();

// The process's current directory as the system returns it, in native separators and
// without a trailing separator except at a root.
QString currentDirectory();

} // namespace toolkit
