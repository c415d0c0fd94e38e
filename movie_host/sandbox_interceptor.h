#pragma once

#include "movie_host/movie_folder.h"

#include <QQmlAbstractUrlInterceptor>
#include <memory>

namespace movie_host {

// Sends every URL the engine asks for that the movie may not reach to a resource that
// does not exist. The engine asks for QML files, scripts and qmldir files it loads, and
// for every URL a movie resolves: images, Loader sources, Qt.openUrlExternally and the
// like. Called from the engine's threads.
class SandboxInterceptor : public QQmlAbstractUrlInterceptor {
public:
    explicit SandboxInterceptor(std::shared_ptr<const MovieFolder> folder);

    QUrl intercept(const QUrl &url, DataType type) override;

private:
    std::shared_ptr<const MovieFolder> folder_;
};

} // namespace movie_host
