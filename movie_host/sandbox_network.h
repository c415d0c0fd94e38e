#pragma once

#include "movie_host/movie_folder.h"

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <memory>

namespace movie_host {

// The network of a movie: reading a file inside the movie's folder, nothing else. Every
// other request (any remote URL, any write) ends at once with an access error, without
// touching the network.
class SandboxNetworkManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    SandboxNetworkManager(std::shared_ptr<const MovieFolder> folder, QObject *parent = nullptr);

    bool permits(Operation operation, const QUrl &url) const;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    std::shared_ptr<const MovieFolder> folder_;
};

// Gives each of the engine's threads its own SandboxNetworkManager.
class SandboxNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit SandboxNetworkFactory(std::shared_ptr<const MovieFolder> folder);

    QNetworkAccessManager *create(QObject *parent) override;

private:
    std::shared_ptr<const MovieFolder> folder_;
};

} // namespace movie_host
