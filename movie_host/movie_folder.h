#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>

namespace movie_host {

// The folder of the movie that plays, shared by the sandbox's parts; they may run on the
// engine's loader and worker threads.
class MovieFolder {
public:
    void set(const QString &canonicalPath) {
        QMutexLocker lock(&mutex_);
        path_ = canonicalPath;
    }
    QString get() const {
        QMutexLocker lock(&mutex_);
        return path_;
    }

private:
    mutable QMutex mutex_;
    QString path_;
};

} // namespace movie_host
