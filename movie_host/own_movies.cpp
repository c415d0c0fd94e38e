/*
 * Decides by content whether a movie is one of the program's own. Each file is hashed with SHA-256
 * and looked up in the build-time manifest. A movie counts only when it matches, and so does every
 * file beside it that the engine could load. loadableFiles picks those files by name and suffix in
 * a single folder, without descending into subfolders.
 */
#include "movie_host/own_movies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace movie_host {

namespace {

const QSet<QString> &loadableSuffixes() {
    static const QSet<QString> suffixes = {
        QStringLiteral("qml"),  QStringLiteral("js"),   QStringLiteral("mjs"),
        QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
        QStringLiteral("gif"),  QStringLiteral("bmp"),  QStringLiteral("svg"),
        QStringLiteral("svgz"), QStringLiteral("webp"), QStringLiteral("ico"),
        QStringLiteral("pbm"),  QStringLiteral("pgm"),  QStringLiteral("ppm"),
        QStringLiteral("xbm"),  QStringLiteral("xpm"),  QStringLiteral("tif"),
        QStringLiteral("tiff"), QStringLiteral("ttf"),  QStringLiteral("otf"),
        QStringLiteral("qmlc"), QStringLiteral("jsc")};
    return suffixes;
}

long long largestOwnFile() {
    long long largest = 0;
    // The largest size in the manifest lets isOwnFile refuse bigger files before it reads them. An
    // empty manifest gives 0.
    for (const OwnMovieFile &file : ownMovieManifest())
        largest = std::max(largest, file.size);
    return largest;
}

} // namespace

bool isOwnFile(const QString &path) {
    QFile file(path);
    // A file larger than any own file cannot match, so it is refused without being hashed. With an
    // empty manifest, only empty files get past this test.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestOwnFile())
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the whole file; a read failure makes the file count as foreign.
    if (!hash.addData(&file))
        return false;
    const QByteArray hex = hash.result().toHex();
    const auto &files = ownMovieManifest();
    return std::any_of(files.begin(), files.end(),
                       [&](const OwnMovieFile &own) { return hex == own.sha256; });
}

QStringList loadableFiles(const QString &folder) {
    QStringList found;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // qmldir has no suffix and is matched by name. Suffixes are compared in lower case, so
        // "Logo.PNG" counts.
        if (name == QLatin1String("qmldir") ||
            loadableSuffixes().contains(entry.suffix().toLower()))
            found << entry.absoluteFilePath();
    }
    return found;
}

bool isOwnMovie(const QString &path) {
    if (!isOwnFile(path))
        return false;
    const QStringList others = loadableFiles(QFileInfo(path).absolutePath());
    // The movie itself is in the list as well and is checked a second time. Any single file that
    // does not match makes the result false.
    return std::all_of(others.begin(), others.end(), isOwnFile);
}

} // namespace movie_host
