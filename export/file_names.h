#pragma once
// Where an export is proposed: the user's documents folder, a name made of the date and the
// time ("kestrane-2026-12-15-1432.png").

#include <QDateTime>
#include <QString>

namespace exporting {

// "kestrane-2026-12-15-1432." followed by `extension`.
QString defaultFileName(const QDateTime &when, const QString &extension);

// The documents folder (the home folder when the system names none) and that name.
QString defaultExportPath(const QDateTime &when, const QString &extension);

} // namespace exporting
