#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

class QJSEngine;

namespace movie_host {

// Ends a movie script that keeps the user-interface thread from its event loop.
//
// A timer of the user-interface thread beats; a thread of its own watches the beats.
// When none has come for `limit`, it interrupts every registered engine, which ends the
// running script with an error. The next beat clears the interruption, so that later
// scripts run again. Engines are registered and removed on the user-interface thread.
class ScriptWatchdog {
public:
    static constexpr std::chrono::milliseconds limit{3000};
    static constexpr std::chrono::milliseconds beatInterval{200};

    static ScriptWatchdog &instance();
    ~ScriptWatchdog();

    void start(); // on the user-interface thread, once QCoreApplication exists
    void stop();  // joins the thread; start() may be called again afterwards
    bool running() const;

    // The user-interface thread is alive. The movie control also beats before it runs
    // movie code, so that slow work of the program before it is not taken for a hang.
    void beat();

    void addEngine(QJSEngine *engine);
    void removeEngine(QJSEngine *engine);

    // How many times scripts were interrupted since the start of the process.
    int interruptions() const;

private:
    ScriptWatchdog() = default;
    void watch();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::set<QJSEngine *> engines_;
    std::chrono::steady_clock::time_point lastBeat_;
    bool tripped_ = false;
    bool stopping_ = false;
    int interruptions_ = 0;
    std::thread thread_;
    QPointer<QTimer> timer_;
};

} // namespace movie_host
