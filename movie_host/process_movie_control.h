#pragma once

#include "movie_host/film_protocol.h"
#include "movie_host/movie_control.h"
#include "movie_host/variable_cache.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <deque>
#include <utility>

class QLabel;
class QStackedLayout;
class QTimer;

namespace movie_host {

class FrameView;

// The movie control for a movie that is not one of the program's own: the movie plays in a
// movie process of its own (kestrane-film), confined by the kernel and drawn off screen;
// this control shows its frames and hands it the input. The program stays in charge: a
// movie process that crashes, runs out of memory, does not answer a variable within
// `variableLimit` or, while requests wait for it, a ping within `answerLimit` (a movie
// process at rest is left asleep), keeps getting its scripts
// interrupted or floods the program with commands is ended, and the control shows
// "Le film … s'est arrêté : …" in its place until the next movie.
class ProcessMovieControl : public MovieControl {
    Q_OBJECT

public:
    static constexpr int startLimit = 10000;   // ms to start and load the movie
    static constexpr int variableLimit = 2000; // ms to answer a variable
    static constexpr int answerLimit = 5000;   // ms to answer anything else
    static constexpr int interruptionsLimit = 3;
    static constexpr int commandsPerSecondLimit = 100;

    explicit ProcessMovieControl(QWidget *parent = nullptr);
    ~ProcessMovieControl() override;

    // Starts the movie process and returns at once: what follows waits for the movie only
    // where it must (a variable read waits for the load, as a load in the program's process
    // would have made it wait). A movie process that has not loaded within startLimit is
    // ended.
    void setMovie(const QString &fullPath) override;
    QString Movie() const override;
    void Play() override;
    void Stop() override;
    // Throws MovieError when the movie process does not answer in time (and ends it). A
    // variable the movie process watches is read without asking it, once it has handled
    // everything sent before.
    QString GetVariable(const QString &name) override;
    // Sent without waiting: the movie process handles the requests in their order, so what
    // is read or shown afterwards follows the write. A write that would change nothing, by
    // what the movie process said of the variable, is not sent.
    void SetVariable(const QString &name, const QString &value) override;
    void takeFocus() override;

    // Ends the movie that plays, if any, and shows nothing.
    void clear();

    // The message shown in place of the movie; "" while it plays.
    QString errorText() const;
    // The process of the movie that plays, or 0.
    qint64 processId() const;
    // The movie process has loaded and handled every request that may change the movie:
    // the variables it watches are then read without asking it.
    bool upToDate() const;
    FrameView *view() const { return view_; }

    // Where kestrane-film is: beside the program, else where the build put it.
    static QString programPath();

signals:
    // The movie process has loaded its movie (or shows why it could not).
    void loaded();
    // The movie process was ended; reason is the French message shown.
    void stopped(const QString &reason);

private:
    void start(const QString &path);
    void end(const QString &cause);
    void send(const film::Writer &message);
    void readAnswers();
    // Answers and news of the variables, taken as they arrive; false for other messages.
    bool takeVariableMessage(film::Reader &message);
    // Takes what the movie process has sent so far, without waiting.
    void readWhatCame();
    void scheduleDispatch();
    void dispatch();
    void handle(film::Reader &message);
    // Waits for the value asked by request id; false when none came in time (the movie
    // process is then ended with the cause).
    bool waitForValue(quint32 id, int limitMs, QString *value);
    bool waitForLoad();
    void checkAlive();
    void processFinished(int exitCode, QProcess::ExitStatus status);
    void showProblem(const QString &text);

    QStackedLayout *pages_ = nullptr;
    FrameView *view_ = nullptr;
    QLabel *problem_ = nullptr;
    QTimer *alive_ = nullptr;
    QProcess *process_ = nullptr;
    QString movie_;
    QString file_;
    QString problemText_;
    QByteArray buffer_;
    std::deque<QByteArray> received_;
    bool loaded_ = false;
    bool dispatchScheduled_ = false;
    int waiting_ = 0;
    quint32 nextRequest_ = 1;
    quint32 pingRequest_ = 0; // the ping awaiting its answer, 0 when none
    QElapsedTimer pingClock_;
    QElapsedTimer loadClock_;
    VariableCache variables_;
    quint32 changesSent_ = 0;       // requests sent that may change the movie
    quint32 changesHandled_ = 0;    // of those, handled by the movie process, by its word
    QHash<quint32, QString> asked_; // variable reads awaiting their value
    QHash<quint32, std::pair<QString, QString>> writing_; // writes awaiting their report
    QHash<quint32, QString> answers_;                     // values come for reads
    QElapsedTimer commandClock_;
    int commandsThisSecond_ = 0;
    quint64 generation_ = 0; // one more at each movie, so that a replaced movie is left
};

} // namespace movie_host
