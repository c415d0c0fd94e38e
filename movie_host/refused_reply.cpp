#include "movie_host/refused_reply.h"

#include <QTimer>

namespace movie_host {

RefusedReply::RefusedReply(QNetworkAccessManager::Operation operation,
                           const QNetworkRequest &request, QObject *parent)
    : QNetworkReply(parent) {
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setError(ContentAccessDenied,
             QStringLiteral("Accès refusé aux films : %1").arg(request.url().toDisplayString()));
    setFinished(true);
    QTimer::singleShot(0, this, [this] {
        emit errorOccurred(error());
        emit finished();
    });
}

} // namespace movie_host
