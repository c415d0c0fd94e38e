#include "movie_host/script_watchdog.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QLocale>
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
        uiThread_ = std::this_thread::get_id();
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

void ScriptWatchdog::setInterruptedLocked(bool interrupted) {
    interrupting_ = interrupted;
    for (QJSEngine *engine : engines_)
        engine->setInterrupted(interrupted);
}

bool ScriptWatchdog::cameBackLocked() {
    holding_ = false;
    if (interrupting_)
        setInterruptedLocked(false);
    if (!pulseToSettle_)
        return false;
    pulseToSettle_ = false;
    if (std::chrono::steady_clock::now() - pulseAt_ > returnWindow)
        return false; // the thread was busy with something else than a script
    ++interruptions_;
    return true;
}

void ScriptWatchdog::reportInterruption() {
    std::function<void()> handler;
    std::chrono::milliseconds limitNow;
    {
        std::lock_guard lock(mutex_);
        handler = onInterruption_;
        limitNow = limit_;
    }
    const QString seconds = QLocale(QLocale::French).toString(limitNow.count() / 1000.0, 'g', 3);
    std::fputs(QStringLiteral("Script de film interrompu : il bloquait le programme depuis plus "
                              "de %1\u00a0s.\n")
                   .arg(seconds)
                   .toLocal8Bit()
                   .constData(),
               stderr);
    std::fflush(stderr);
    if (handler)
        handler();
}

void ScriptWatchdog::beat() {
    bool interrupted = false;
    {
        std::lock_guard lock(mutex_);
        lastBeat_ = std::chrono::steady_clock::now();
        interrupted = cameBackLocked();
    }
    if (interrupted)
        reportInterruption();
}

void ScriptWatchdog::addEngine(QJSEngine *engine) {
    std::lock_guard lock(mutex_);
    engines_.insert(engine);
    engine->setInterrupted(interrupting_);
}

void ScriptWatchdog::removeEngine(QJSEngine *engine) {
    std::lock_guard lock(mutex_);
    engines_.erase(engine);
}

int ScriptWatchdog::interruptions() {
    bool interrupted = false;
    int count = 0;
    {
        std::lock_guard lock(mutex_);
        if (std::this_thread::get_id() == uiThread_)
            interrupted = cameBackLocked();
        count = interruptions_;
    }
    if (interrupted)
        reportInterruption();
    return count;
}

void ScriptWatchdog::setLimit(std::chrono::milliseconds newLimit) {
    std::lock_guard lock(mutex_);
    limit_ = newLimit;
}

void ScriptWatchdog::setInterruptionHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    onInterruption_ = std::move(handler);
}

ScriptWatchdog::Pause::Pause() {
    ScriptWatchdog &watchdog = instance();
    watchdog.beat();
    std::lock_guard lock(watchdog.mutex_);
    ++watchdog.paused_;
}

ScriptWatchdog::Pause::~Pause() {
    ScriptWatchdog &watchdog = instance();
    {
        std::lock_guard lock(watchdog.mutex_);
        --watchdog.paused_;
    }
    watchdog.beat();
}

void ScriptWatchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, interrupting_ ? pulse : beatInterval);
        if (stopping_)
            break;
        const auto now = std::chrono::steady_clock::now();
        if (interrupting_ && !holding_ && now - pulseAt_ >= pulse)
            setInterruptedLocked(false); // a script that ran has seen it by now
        if (paused_ > 0 || engines_.empty() || now - lastBeat_ < limit_)
            continue;
        if (pulseToSettle_ && now - pulseAt_ < limit_)
            continue; // one pulse per limit while the thread stays away
        // A second time in a row: a script that survives the pulse (one that catches the
        // error and goes on) is held interrupted until the thread comes back.
        holding_ = pulseToSettle_;
        pulseAt_ = now;
        pulseToSettle_ = true;
        setInterruptedLocked(true);
    }
}

} // namespace movie_host
