#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QString>
#include <QUrl>

namespace movie_host {

// Which URLs a movie may reach.
//
// Allowed: the movie's own folder and its subfolders (QML files, scripts, images and any
// URL resolved there), the Qt Quick modules in Qt's own QML folder, the program's
// resources (qrc:), and data:, image: and itemgrabber: URLs. Refused: everything else,
// and every qmldir in the movie's folder, so that no native plugin is loaded from it.
// Paths are compared after symbolic links are resolved.
struct UrlPolicy {
    QString movieFolder; // canonical path; empty while no movie plays
    QString qtQmlFolder; // canonical path of Qt's own QML modules

    bool allows(const QUrl &url, QQmlAbstractUrlInterceptor::DataType type) const;
};

// What the engine is given in place of a refused URL: a resource that does not exist,
// named after the refused URL. A refused qmldir file stays in its own directory, under a
// name too long for any file system: the engine takes the directory from that URL, and
// the QML files of the directory must still be found (and judged one by one).
QUrl refusedUrl(const QUrl &url,
                QQmlAbstractUrlInterceptor::DataType type = QQmlAbstractUrlInterceptor::UrlString);

// The URL the movie asked for, where url is one that refusedUrl() made; url otherwise.
QUrl askedUrl(const QUrl &url);

// A path with its symbolic links resolved, as far as it exists, and cleaned.
QString canonicalPath(const QString &path);

// Qt's own QML folder, resolved.
QString qtQmlFolder();

} // namespace movie_host
