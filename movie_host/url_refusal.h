#pragma once

#include <QObject>
#include <QUrl>

namespace movie_host {

// The desktop's URL handler while the program runs: Qt.openUrlExternally from a movie,
// or any other request to open a URL outside, is refused and reported on standard error.
class UrlRefusal : public QObject {
    Q_OBJECT

public:
    // The schemes handed to the refusal.
    static QStringList schemes();

    static UrlRefusal *instance();
    static void install();
    static void uninstall();

public slots:
    void refuse(const QUrl &url);

signals:
    void refused(const QUrl &url);
};

} // namespace movie_host
