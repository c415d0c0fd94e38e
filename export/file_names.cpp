/*
 * Builds the proposed export path: a fixed prefix and the local date and minute of `when`, joined
 * to the writable documents folder or, failing that, to the home folder.
 */
#include "export/file_names.h"

#include <QDir>
#include <QStandardPaths>

namespace exporting {

QString defaultFileName(const QDateTime &when, const QString &extension) {
    return QStringLiteral("kestrane-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
           QLatin1Char('.') + extension;
}

QString defaultExportPath(const QDateTime &when, const QString &extension) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty answer, or a documents folder that does not exist on disk, falls back to the home
    // folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(defaultFileName(when, extension));
}

} // namespace exporting
