#include "movie_host/engine_sandbox.h"

#include "movie_host/sandbox_interceptor.h"
#include "movie_host/sandbox_network.h"
#include "movie_host/url_policy.h"

#include <QLibraryInfo>
#include <QQmlEngine>

namespace movie_host {

EngineSandbox::EngineSandbox()
    : folder_(std::make_shared<MovieFolder>()),
      interceptor_(std::make_unique<SandboxInterceptor>(folder_)),
      network_(std::make_unique<SandboxNetworkFactory>(folder_)) {}

EngineSandbox::~EngineSandbox() = default;

void EngineSandbox::install(QQmlEngine *engine) {
    // Modules come from Qt's own QML folder and the resources only: not from beside the
    // program, nor from QML_IMPORT_PATH.
    engine->setImportPathList({QStringLiteral("qrc:/qt-project.org/imports"),
                               QLibraryInfo::path(QLibraryInfo::QmlImportsPath)});
    engine->addUrlInterceptor(interceptor_.get());
    engine->setNetworkAccessManagerFactory(network_.get());
}

void EngineSandbox::setMovieFolder(const QString &canonicalPath) {
    folder_->set(canonicalPath);
}

QString EngineSandbox::movieFolder() const {
    return folder_->get();
}

} // namespace movie_host
