#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <sys/types.h>
#include <thread>

class QJSEngine;

namespace movie_host {

// Ends a movie script that keeps the user-interface thread from its event loop.
//
// A timer of the user-interface thread beats; a thread of its own watches the beats,
// waking when the next one is overdue. When none has come for `limit`, it interrupts every
// registered engine for a moment (`pulse`): a script that runs then ends with an error,
// and the flag is cleared again, so that the bindings of a movie that was only slow to
// build are not left undefined. Only a pulse after which the thread comes back at once
// counts as an interrupted script, and is reported on standard error: the time spent
// compiling or building a large movie is not a script's. Engines are registered and
// removed on the user-interface thread.
class ScriptWatchdog {
public:
    static constexpr std::chrono::milliseconds limit{3000}; // the program's own
    static constexpr std::chrono::milliseconds beatInterval{200};
    static constexpr std::chrono::milliseconds pulse{50};
    // The thread coming back within this time of a pulse shows that it ended a script.
    static constexpr std::chrono::milliseconds returnWindow{500};

    static ScriptWatchdog &instance();
    ~ScriptWatchdog();

    void start(); // on the user-interface thread, once QCoreApplication exists
    void stop();  // joins the thread; start() may be called again afterwards
    bool running() const;

    // For a process whose user-interface thread only ever runs its main event loop (a
    // movie process): the event loop itself beats, as it goes to wait, and nothing wakes
    // while it waits, so that a process at rest costs nothing. Not for the program, whose
    // waits run the events by hand (the timer's beats show it alive there). On the
    // user-interface thread, after start().
    void beatFromEventLoop();

    // The user-interface thread is alive. The movie control also beats before it runs
    // movie code, so that slow work of the program before it is not taken for a hang.
    void beat();

    void addEngine(QJSEngine *engine);
    void removeEngine(QJSEngine *engine);

    // How many scripts were interrupted since the start of the process. On the
    // user-interface thread, a call is also a sign that the thread came back.
    int interruptions();

    // The time a script may hold the thread; `limit` unless set (a movie process sets a
    // shorter one).
    void setLimit(std::chrono::milliseconds newLimit);
    // Called on the user-interface thread after each interrupted script.
    void setInterruptionHandler(std::function<void()> handler);

    // While a pause lives, the thread compiles a movie and runs none of its scripts: that
    // time is not a script's. The watchdog counts again from the pause's end.
    class Pause {
    public:
        Pause();
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;
    };

private:
    ScriptWatchdog() = default;
    void watch();
    void setInterruptedLocked(bool interrupted);
    // The event loop has woken up: the thread is busy from now on.
    void eventLoopAwake();
    // The event loop is going to sleep: the thread came back.
    void eventLoopAsleep();
    // Whether the system has the user-interface thread running (not waiting); a second
    // opinion on the event loop's word.
    bool uiThreadRuns() const;
    // A beat, with the mutex held; returns whether the thread ended a script.
    bool beatLocked();
    // The user-interface thread is back: settles the last pulse. Returns whether it ended
    // a script. Called with the mutex held.
    bool cameBackLocked();
    void reportInterruption();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::set<QJSEngine *> engines_;
    std::chrono::steady_clock::time_point lastBeat_;
    std::chrono::steady_clock::time_point pulseAt_;
    bool interrupting_ = false; // the engines' flag is set
    bool holding_ = false;      // until the thread comes back, not for a pulse
    bool pulseToSettle_ = false;
    bool stopping_ = false;
    bool asleep_ = false;           // the event loop sleeps (when it beats)
    bool watcherWaitsLoop_ = false; // the watching thread waits for the loop to wake
    int paused_ = 0;
    int interruptions_ = 0;
    std::chrono::milliseconds limit_ = limit;
    std::function<void()> onInterruption_;
    std::thread::id uiThread_;
    pid_t uiTask_ = 0;
    std::thread thread_;
    QPointer<QTimer> timer_;
};

} // namespace movie_host
