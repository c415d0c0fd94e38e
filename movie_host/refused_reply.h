#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace movie_host {

// The answer to a request the sandbox refuses: no data, an access error, finished.
// Its signals come from the event loop, as those of a real reply do.
class RefusedReply : public QNetworkReply {
    Q_OBJECT

public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                 QObject *parent = nullptr);

    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

} // namespace movie_host
