#include "movie_host/url_policy.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace movie_host {

namespace {

bool isInside(const QString &path, const QString &folder) {
    if (folder.isEmpty())
        return false;
    if (folder == QLatin1String("/"))
        return path.startsWith(u'/');
    return path == folder || path.startsWith(folder + u'/');
}

// The modules of Qt's QML folder a movie may import: Qt QML and Qt Quick (without local
// storage, which writes databases, nor the dialogs, which open files and crash on some
// systems) and the Qt 5 compatibility effects. The others reach the network, the disk or
// devices by their own means.
bool isAllowedModulePath(const QString &relativePath) {
    static const QRegularExpression allowed(
        QStringLiteral(R"(^(QtQml|QtQuick|Qt5Compat)(\.\d+)*(/|$))"));
    static const QRegularExpression localStorage(
        QStringLiteral(R"(^QtQuick(\.\d+)*/(LocalStorage|Dialogs)(\.\d+)*(/|$))"));
    return allowed.match(relativePath).hasMatch() && !localStorage.match(relativePath).hasMatch();
}

// The addresses the movies asked for, by the refused URL given in their place, for the
// messages that name them. The latest few are enough: a refusal is reported at once.
QMutex refusalsMutex;
QHash<QUrl, QUrl> &refusals() {
    static QHash<QUrl, QUrl> map;
    return map;
}

void rememberRefusal(const QUrl &refused, const QUrl &asked) {
    QMutexLocker lock(&refusalsMutex);
    if (refusals().size() >= 256)
        refusals().clear();
    refusals().insert(refused, asked);
}

} // namespace

QString canonicalPath(const QString &path) {
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (true) {
        const QString resolved = QFileInfo(existing).canonicalFilePath();
        if (!resolved.isEmpty())
            return rest.isEmpty() ? resolved : QDir::cleanPath(resolved + u'/' + rest);
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash < 0)
            return QDir::cleanPath(path);
        const QString name = existing.mid(slash + 1);
        rest = rest.isEmpty() ? name : name + u'/' + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
}

QString qtQmlFolder() {
    static const QString folder = canonicalPath(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    return folder;
}

bool UrlPolicy::allows(const QUrl &url, QQmlAbstractUrlInterceptor::DataType type) const {
    if (url.isEmpty())
        return true;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return true;
    if (scheme == QLatin1String("file")) {
        if (!url.host().isEmpty())
            return false;
        const QString path = canonicalPath(url.toLocalFile());
        if (isInside(path, movieFolder))
            return type != QQmlAbstractUrlInterceptor::QmldirFile;
        if (isInside(path, qtQmlFolder))
            return path == qtQmlFolder || isAllowedModulePath(path.mid(qtQmlFolder.size() + 1));
        return false;
    }
    if (type == QQmlAbstractUrlInterceptor::UrlString)
        return scheme == QLatin1String("data") || scheme == QLatin1String("image") ||
               scheme == QLatin1String("itemgrabber");
    return false;
}

QUrl refusedUrl(const QUrl &url, QQmlAbstractUrlInterceptor::DataType type) {
    if (type == QQmlAbstractUrlInterceptor::QmldirFile && url.isLocalFile()) {
        static const QString absent =
            QStringLiteral("qmldir-refusé-") + QString(300, u'x'); // longer than NAME_MAX
        return QUrl::fromLocalFile(QFileInfo(url.toLocalFile()).path() + u'/' + absent);
    }
    QString path = QStringLiteral("/accès-refusé/") +
                   (url.scheme().isEmpty() ? QStringLiteral("relatif") : url.scheme());
    if (!url.host().isEmpty())
        path += u'/' + url.host();
    // Segment by segment, so that no ".." climbs out of the refused branch.
    QStringList segments;
    for (const QString &segment : url.path().split(u'/', Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("..")) {
            if (!segments.isEmpty())
                segments.removeLast();
        } else if (segment != QLatin1String("."))
            segments << segment;
    }
    for (const QString &segment : segments)
        path += u'/' + segment;
    QUrl refused;
    refused.setScheme(QStringLiteral("qrc"));
    refused.setPath(path);
    rememberRefusal(refused, url);
    return refused;
}

QUrl askedUrl(const QUrl &url) {
    QMutexLocker lock(&refusalsMutex);
    return refusals().value(url, url);
}

} // namespace movie_host
