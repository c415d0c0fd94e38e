#pragma once

#include "movie_host/movie_folder.h"

#include <memory>

class QQmlEngine;

namespace movie_host {

class SandboxInterceptor;
class SandboxNetworkFactory;

// The sandbox of one engine: its import paths, URL interceptor and network. It must be
// installed before the engine loads anything and outlive the engine.
class EngineSandbox {
public:
    EngineSandbox();
    ~EngineSandbox();
    EngineSandbox(const EngineSandbox &) = delete;
    EngineSandbox &operator=(const EngineSandbox &) = delete;

    void install(QQmlEngine *engine);

    // The folder of the movie about to load; every URL is judged against it from now on.
    void setMovieFolder(const QString &canonicalPath);
    QString movieFolder() const;

private:
    std::shared_ptr<MovieFolder> folder_;
    std::unique_ptr<SandboxInterceptor> interceptor_;
    std::unique_ptr<SandboxNetworkFactory> network_;
};

} // namespace movie_host
