#include "movie_host/script_watchdog.h"

#include "movie_host/loop_wakes.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QJSEngine>
#include <QLocale>
#include <algorithm>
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
        asleep_ = false;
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

void ScriptWatchdog::beatFromEventLoop() {
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    if (!running() || !loop || !timer_)
        return;
    // The loop's wakes must be seen, or a script started after a wait would go unwatched:
    // without them the timer keeps beating.
    if (!callOnLoopWakes([this] { eventLoopAwake(); }))
        return;
    delete timer_.data();
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, [this] { eventLoopAsleep(); });
}

void ScriptWatchdog::eventLoopAwake() {
    bool wakeWatcher = false;
    {
        std::lock_guard lock(mutex_);
        asleep_ = false;
        lastBeat_ = std::chrono::steady_clock::now();
        wakeWatcher = watcherWaitsLoop_;
    }
    if (wakeWatcher)
        wake_.notify_all();
}

void ScriptWatchdog::eventLoopAsleep() {
    beat();
    std::lock_guard lock(mutex_);
    asleep_ = true;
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
        if (interrupting_) {
            wake_.wait_for(lock, pulse);
        } else if (asleep_) {
            // Nothing runs until the event loop wakes, and it says so.
            watcherWaitsLoop_ = true;
            wake_.wait(lock, [this] { return stopping_ || !asleep_; });
            watcherWaitsLoop_ = false;
        } else {
            // Beats only move the moment a hang could be told later: wake then.
            auto overdue = lastBeat_ + limit_;
            if (pulseToSettle_)
                overdue = std::max(overdue, pulseAt_ + limit_);
            wake_.wait_until(lock, overdue);
        }
        if (stopping_)
            break;
        const auto now = std::chrono::steady_clock::now();
        if (interrupting_ && !holding_ && now - pulseAt_ >= pulse)
            setInterruptedLocked(false); // a script that ran has seen it by now
        if (asleep_ || paused_ > 0 || engines_.empty() || now - lastBeat_ < limit_)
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
