#include "movie_host/script_watchdog.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <cstdio>

namespace movie_host {

ScriptWatchdog &ScriptWatchdog::instance() {
    static ScriptWatchdog watchdog;
    return watchdog;
}

ScriptWatchdog::~ScriptWatchdog() {
    stop();
}

void ScriptWatchdog::start() {
    if (thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
        lastBeat_ = std::chrono::steady_clock::now();
    }
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(beatInterval);
    QObject::connect(timer, &QTimer::timeout, [this] { beat(); });
    timer->start();
    timer_ = timer;
    thread_ = std::thread([this] { watch(); });
}

void ScriptWatchdog::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
    delete timer_.data();
}

bool ScriptWatchdog::running() const {
    return thread_.joinable();
}

void ScriptWatchdog::beat() {
    std::lock_guard lock(mutex_);
    lastBeat_ = std::chrono::steady_clock::now();
    if (tripped_) {
        tripped_ = false;
        for (QJSEngine *engine : engines_)
            engine->setInterrupted(false);
    }
}

void ScriptWatchdog::addEngine(QJSEngine *engine) {
    std::lock_guard lock(mutex_);
    engines_.insert(engine);
    engine->setInterrupted(tripped_);
}

void ScriptWatchdog::removeEngine(QJSEngine *engine) {
    std::lock_guard lock(mutex_);
    engines_.erase(engine);
}

int ScriptWatchdog::interruptions() const {
    std::lock_guard lock(mutex_);
    return interruptions_;
}

void ScriptWatchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, beatInterval);
        if (stopping_ || tripped_ || engines_.empty())
            continue;
        if (std::chrono::steady_clock::now() - lastBeat_ < limit)
            continue;
        tripped_ = true;
        ++interruptions_;
        for (QJSEngine *engine : engines_)
            engine->setInterrupted(true);
        std::fputs("Script de film interrompu : il bloquait le programme depuis plus de 3 s.\n",
                   stderr);
        std::fflush(stderr);
    }
}

} // namespace movie_host
