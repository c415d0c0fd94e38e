#include "movie_host/sandbox_interceptor.h"

#include "movie_host/url_policy.h"

namespace movie_host {

SandboxInterceptor::SandboxInterceptor(std::shared_ptr<const MovieFolder> folder)
    : folder_(std::move(folder)) {}

QUrl SandboxInterceptor::intercept(const QUrl &url, DataType type) {
    const UrlPolicy policy{folder_->get(), qtQmlFolder()};
    return policy.allows(url, type) ? url : refusedUrl(url, type);
}

} // namespace movie_host
