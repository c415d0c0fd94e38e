#include "movie_host/sandbox_network.h"

#include "movie_host/refused_reply.h"
#include "movie_host/url_policy.h"

#include <QNetworkRequest>

namespace movie_host {

SandboxNetworkManager::SandboxNetworkManager(std::shared_ptr<const MovieFolder> folder,
                                             QObject *parent)
    : QNetworkAccessManager(parent), folder_(std::move(folder)) {}

bool SandboxNetworkManager::permits(Operation operation, const QUrl &url) const {
    if (operation != GetOperation && operation != HeadOperation)
        return false;
    if (!url.isLocalFile() || !url.host().isEmpty())
        return false;
    const QString folder = folder_->get();
    if (folder.isEmpty())
        return false;
    const QString path = canonicalPath(url.toLocalFile());
    return path.startsWith(folder == QLatin1String("/") ? folder : folder + u'/');
}

QNetworkReply *SandboxNetworkManager::createRequest(Operation operation,
                                                    const QNetworkRequest &request,
                                                    QIODevice *outgoingData) {
    if (!permits(operation, request.url()))
        return new RefusedReply(operation, request, this);
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}

SandboxNetworkFactory::SandboxNetworkFactory(std::shared_ptr<const MovieFolder> folder)
    : folder_(std::move(folder)) {}

QNetworkAccessManager *SandboxNetworkFactory::create(QObject *parent) {
    return new SandboxNetworkManager(folder_, parent);
}

} // namespace movie_host
