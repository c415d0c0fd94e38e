#include "movie_host/script_watchdog.h"

#include "movie_host/loop_wakes.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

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
        uiTask_ = gettid();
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
    if (!running() || !timer_)
        return;
    // The loop's waits must be seen exactly, or a script started after one would go
    // unwatched: without them the timer keeps beating.
    if (!followLoopWaits([this] { eventLoopAsleep(); }, [this] { eventLoopAwake(); }))
        return;
    delete timer_.data();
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
    bool interrupted = false;
    {
        std::lock_guard lock(mutex_);
        interrupted = beatLocked();
        asleep_ = true;
    }
    if (interrupted)
        reportInterruption();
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

bool ScriptWatchdog::beatLocked() {
    lastBeat_ = std::chrono::steady_clock::now();
    return cameBackLocked();
}

void ScriptWatchdog::beat() {
    bool interrupted = false;
    {
        std::lock_guard lock(mutex_);
        interrupted = beatLocked();
    }
    if (interrupted)
        reportInterruption();
}

void ScriptWatchdog::addEngine(QJSEngine *engine) {
    {
        std::lock_guard lock(mutex_);
        engines_.insert(engine);
        engine->setInterrupted(interrupting_);
    }
    wake_.notify_all(); // the watching thread may wait for an engine to watch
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
    bool interrupted = false;
    {
        std::lock_guard lock(watchdog.mutex_);
        interrupted = watchdog.beatLocked();
        ++watchdog.paused_;
    }
    if (interrupted)
        watchdog.reportInterruption();
}

ScriptWatchdog::Pause::~Pause() {
    ScriptWatchdog &watchdog = instance();
    bool interrupted = false;
    {
        // The count starts again in the same step as the pause ends: in between, the
        // watching thread would see the whole pause as time without a beat.
        std::lock_guard lock(watchdog.mutex_);
        --watchdog.paused_;
        interrupted = watchdog.beatLocked();
    }
    watchdog.wake_.notify_all();
    if (interrupted)
        watchdog.reportInterruption();
}

bool ScriptWatchdog::uiThreadRuns() const {
    // The state letter of /proc/self/task/<id>/stat, after the command's closing bracket:
    // S or I while it waits for events.
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", int(uiTask_));
    std::FILE *file = std::fopen(path, "re");
    if (!file)
        return false; // cannot tell: taken as waiting
    char text[512] = {};
    const size_t size = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    const char *bracket = std::strrchr(text, ')');
    if (size == 0 || !bracket || bracket[1] != ' ')
        return false;
    return bracket[2] != 'S' && bracket[2] != 'I';
}

void ScriptWatchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (interrupting_) {
            wake_.wait_for(lock, pulse);
        } else if (asleep_) {
            // Nothing runs until the event loop wakes, and it says so; once in a while the
            // system is asked whether the thread really waits.
            watcherWaitsLoop_ = true;
            const bool woke =
                wake_.wait_for(lock, limit_, [this] { return stopping_ || !asleep_; });
            watcherWaitsLoop_ = false;
            if (!woke && uiThreadRuns()) {
                // Running while its loop was seen to wait. A thread just woken shows as
                // running too while it waits for a processor, before its loop can say it
                // woke: it is taken as busy from now, not from when it went to wait, so
                // that a loaded machine interrupts nothing that just started.
                asleep_ = false;
                lastBeat_ = std::chrono::steady_clock::now();
            }
        } else if (paused_ > 0 || engines_.empty()) {
            // Nothing to watch until the pause ends or an engine comes: both say so.
            wake_.wait(lock);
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
