/*
 * Turns a requested movie path into a file that can be played, or into a message for the user. A
 * .swf path with nothing behind it falls back to the same name ending in .qml. A file that begins
 * with a Flash signature is refused.
 */
#include "movie_host/movie_file.h"

#include <QFile>
#include <QFileInfo>

namespace movie_host {

namespace {

const QString flashSuffix = QStringLiteral(".swf");
const QString qmlSuffix = QStringLiteral(".qml");

QString candidatePath(const QString &fullPath) {
    // A path that exists, or that does not end in .swf in any letter case, is kept as given.
    // Example: with "intro.SWF" missing and "intro.qml" present, the result is "intro.qml".
    if (QFileInfo::exists(fullPath) || !fullPath.endsWith(flashSuffix, Qt::CaseInsensitive))
        return fullPath;
    const QString qmlPath = fullPath.chopped(flashSuffix.size()) + qmlSuffix;
    return QFileInfo::exists(qmlPath) ? qmlPath : fullPath;
}

bool startsLikeFlash(const QByteArray &head) {
    // Only the first three bytes are compared, so a file shorter than that never matches.
    return head == "FWS" || head == "CWS" || head == "ZWS";
}

} // namespace

MovieFile findMovieFile(const QString &fullPath) {
    const QString path = candidatePath(fullPath);
    const QFileInfo info(path);
    // The missing-file message names the path as requested; the later messages name the file that
    // was actually tried.
    if (!info.exists())
        return {{}, QStringLiteral("Film introuvable : %1").arg(fullPath)};
    if (info.isDir())
        return {{}, QStringLiteral("Fichier illisible : %1 (c'est un dossier)").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Fichier illisible : %1").arg(path)};
    if (startsLikeFlash(file.read(3)))
        return {{}, QStringLiteral("Format Flash non pris en charge : %1").arg(path)};
    return {path, {}};
}

} // namespace movie_host
