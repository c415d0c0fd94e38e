#include "movie_host/url_refusal.h"

#include "movie_host/url_policy.h"

#include <QDesktopServices>
#include <cstdio>

namespace movie_host {

namespace {

UrlRefusal *current = nullptr;

} // namespace

QStringList UrlRefusal::schemes() {
    // The sandbox sends every URL a movie resolves, other than files of its own folder and
    // a few harmless schemes, to a qrc: URL. The usual schemes are caught here too, in case
    // a URL reaches the desktop by another road.
    return {QStringLiteral("file"),  QStringLiteral("qrc"),         QStringLiteral("data"),
            QStringLiteral("image"), QStringLiteral("itemgrabber"), QStringLiteral("http"),
            QStringLiteral("https"), QStringLiteral("ftp"),         QStringLiteral("ftps"),
            QStringLiteral("sftp"),  QStringLiteral("mailto"),      QStringLiteral("news"),
            QStringLiteral("tel"),   QStringLiteral("sms"),         QStringLiteral("smb"),
            QStringLiteral("ssh"),   QStringLiteral("irc"),         QStringLiteral("ws"),
            QStringLiteral("wss"),   QStringLiteral("magnet")};
}

UrlRefusal *UrlRefusal::instance() {
    return current;
}

void UrlRefusal::install() {
    if (current)
        return;
    current = new UrlRefusal;
    for (const QString &scheme : schemes())
        QDesktopServices::setUrlHandler(scheme, current, "refuse");
}

void UrlRefusal::uninstall() {
    if (!current)
        return;
    for (const QString &scheme : schemes())
        QDesktopServices::unsetUrlHandler(scheme);
    delete current;
    current = nullptr;
}

void UrlRefusal::refuse(const QUrl &refusedUrl) {
    // The address the movie asked for, not the one the sandbox put in its place.
    const QUrl url = askedUrl(refusedUrl);
    std::fputs(QStringLiteral("Ouverture refusée aux films : %1\n")
                   .arg(url.toDisplayString())
                   .toLocal8Bit()
                   .constData(),
               stderr);
    std::fflush(stderr);
    emit refused(url);
}

} // namespace movie_host
