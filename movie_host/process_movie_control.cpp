/*
 * Plays each movie in a separate process and talks with it over that process's standard input and
 * output, using the film protocol. start launches the process with the movie path and the view
 * size. readAnswers splits what comes back: answers to variables and change notices update asked_,
 * writing_, answers_ and variables_ at once, and every other message is queued for dispatch.
 * Dispatch handles the queue later on the event loop, unless a blocking wait is running. clear
 * resets all of this and bumps generation_, so deferred work meant for an earlier process sees
 * that it is out of date. end clears, shows the cause and emits stopped.
 */
#include "movie_host/process_movie_control.h"

#include "movie_host/frame_view.h"
#include "movie_host/landlock_abi.h"
#include "movie_host/movie_error.h"
#include "movie_host/movie_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace movie_host {

using film::Message;
using film::Reader;
using film::Writer;

namespace {

void printLine(const QString &line) {
    std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// Said once per run, where the kernel cannot confine the movie processes' files.
void sayWhereLandlockIsMissing() {
    static bool said = false;
    // The static flag and the ABI test make the message appear at most once per run, and only
    // where the kernel reports no Landlock.
    if (said || landlockAbi() > 0)
        return;
    said = true;
    printLine(QStringLiteral("Ce noyau n'offre pas Landlock : les films venus d'ailleurs "
                             "tournent sans la barrière qui limite leurs fichiers (les autres "
                             "limites restent)."));
}

} // namespace

ProcessMovieControl::ProcessMovieControl(QWidget *parent) : MovieControl(parent) {
    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);
    // The view's input goes through send, so it reaches only the current process and is dropped
    // while none runs.
    view_ = new FrameView([this](const Writer &message) { send(message); }, this);
    problem_ = new QLabel(this);
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setWordWrap(true);
    problem_->setMargin(8);
    problem_->setAutoFillBackground(true);
    pages_->addWidget(view_);
    pages_->addWidget(problem_);
    pages_->setCurrentWidget(view_);
    setFocusPolicy(Qt::ClickFocus);

    alive_ = new QTimer(this);
    // Each second the timer checks loading, pending pings and unhandled requests. checkAlive stops
    // it when nothing is owed, and send starts it again.
    alive_->setInterval(1000);
    connect(alive_, &QTimer::timeout, this, &ProcessMovieControl::checkAlive);
}

ProcessMovieControl::~ProcessMovieControl() {
    clear();
}

QString ProcessMovieControl::programPath() {
    // A program beside the executable comes first. Otherwise the build-time path is used where it
    // is defined, or else the same path beside the executable, so that the start failure names it.
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/kestrane-film");
    if (QFileInfo(beside).isExecutable())
        return beside;
#ifdef KESTRANE_FILM_BUILT
    return QStringLiteral(KESTRANE_FILM_BUILT);
#else
    return beside;
#endif
}

void ProcessMovieControl::setMovie(const QString &fullPath) {
    // movie_ keeps the path as given, even when no file is found, so Movie() still returns it.
    movie_ = fullPath;
    clear();
    const MovieFile file = findMovieFile(fullPath);
    if (!file.problem.isEmpty()) {
        showProblem(file.problem);
        return;
    }
    start(file.path);
}

QString ProcessMovieControl::Movie() const {
    return movie_;
}

void ProcessMovieControl::Play() {
    send(Writer(Message::Play));
}

void ProcessMovieControl::Stop() {
    send(Writer(Message::Stop));
}

QString ProcessMovieControl::GetVariable(const QString &name) {
    if (!process_)
        return {};
    readWhatCame();
    // The zero wait in readWhatCame may deliver the process's end. end then clears process_, and
    // problemText_ holds the cause.
    if (!process_)
        throw MovieError(problemText_); // it stopped since the last request
    // While every change request has been handled, a watched variable's cached value answers
    // without a round trip.
    if (upToDate())
        if (const auto known = variables_.value(name))
            return *known;
    // Get, Set and Ping draw their ids from one counter, so an answer is matched by its id alone.
    const quint32 id = nextRequest_++;
    asked_.insert(id, name);
    send(Writer(Message::Get).u32(id).text(name));
    QString value;
    // The wait lasts at most variableLimit. On a timeout the wait calls end, which stores the
    // message thrown here.
    if (!waitForValue(id, variableLimit, &value))
        throw MovieError(problemText_);
    return value;
}

void ProcessMovieControl::SetVariable(const QString &name, const QString &value) {
    if (!process_)
        return;
    readWhatCame();
    // A write the cache shows would change nothing is not sent, so there is no change to count and
    // none to wait for.
    if (!process_ || (upToDate() && variables_.writeChangesNothing(name, value)))
        return;
    const quint32 id = nextRequest_++;
    // Set waits for no answer. The Written reply, found by id in writing_, updates the cache
    // later.
    writing_.insert(id, {name, value});
    send(Writer(Message::Set).u32(id).text(name).text(value));
}

void ProcessMovieControl::takeFocus() {
    if (process_)
        view_->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void ProcessMovieControl::clear() {
    // generation_ is bumped first, so pending single-shot lambdas and any wait loop already
    // running see that their process is gone.
    ++generation_;
    alive_->stop();
    received_.clear();
    buffer_.clear();
    loaded_ = false;
    pingRequest_ = 0;
    problemText_.clear();
    variables_.clear();
    changesSent_ = 0;
    changesHandled_ = 0;
    asked_.clear();
    writing_.clear();
    answers_.clear();
    if (process_) {
        QProcess *process = process_;
        // process_ is set to null before the kill, so anything that runs during teardown finds no
        // current process.
        process_ = nullptr;
        // Disconnecting first keeps the finished signal caused by kill from reaching
        // processFinished.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
        // The process object may be the one whose signal is being handled.
        process->deleteLater();
    }
    view_->clear(Qt::white);
    pages_->setCurrentWidget(view_);
}

QString ProcessMovieControl::errorText() const {
    return problemText_;
}

qint64 ProcessMovieControl::processId() const {
    return process_ ? process_->processId() : 0;
}

void ProcessMovieControl::start(const QString &path) {
    file_ = path;
    sayWhereLandlockIsMissing();
    process_ = new QProcess(this);
    // The child's error output goes straight to this program's error output, so standard output
    // carries only protocol messages.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->setProgram(programPath());
    // The size is at least 1 × 1, so a view not yet laid out still passes a positive size.
    const QSize size = view_->size().expandedTo(QSize(1, 1));
    process_->setArguments({path, QString::number(size.width()), QString::number(size.height())});
    connect(process_, &QProcess::readyReadStandardOutput, this, &ProcessMovieControl::readAnswers);
    connect(process_, &QProcess::finished, this, &ProcessMovieControl::processFinished);
    process_->start(QIODevice::ReadWrite);
    // If the process fails to start, end clears it and shows the cause, and none of the clocks or
    // the timer are started.
    if (!process_->waitForStarted(startLimit)) {
        end(QStringLiteral("le programme des films (%1) n'a pas pu démarrer").arg(programPath()));
        return;
    }
    // Loading time is measured from the launch; both checkAlive and waitForLoad use loadClock_.
    loadClock_.start();
    pingClock_.start();
    commandClock_.start();
    commandsThisSecond_ = 0;
    alive_->start();
}

void ProcessMovieControl::end(const QString &cause) {
    // The message names the file that was actually played, or the requested path where no file was
    // found.
    const QString text = QStringLiteral("Le film %1 s'est arrêté\u00a0: %2")
                             .arg(QFileInfo(file_.isEmpty() ? movie_ : file_).fileName(), cause);
    // clear comes first because it empties problemText_ and switches back to the view, and
    // showProblem then sets both.
    clear();
    showProblem(text);
    emit stopped(text);
}

void ProcessMovieControl::showProblem(const QString &text) {
    problemText_ = text;
    problem_->setText(text);
    pages_->setCurrentWidget(problem_);
    printLine(text);
}

void ProcessMovieControl::send(const Writer &message) {
    // Messages are dropped while no process runs, including input events between two movies.
    if (!process_ || process_->state() != QProcess::Running)
        return;
    if (film::changesMovie(message.type())) {
        // changesSent_ counts the requests that may change the movie. upToDate compares it with
        // the Handled count the process reports.
        ++changesSent_;
        if (loaded_ && !alive_->isActive())
            alive_->start(); // something awaits the movie process: watch that it answers
    }
    process_->write(message.framed());
}

bool ProcessMovieControl::upToDate() const {
    return loaded_ && changesHandled_ == changesSent_;
}

void ProcessMovieControl::readWhatCame() {
    if (process_ && loaded_ && process_->state() == QProcess::Running) {
        // A zero-length wait pulls in whatever the pipe holds now without blocking, so the cache
        // includes every Changed already sent.
        process_->waitForReadyRead(0);
        readAnswers();
    }
}

void ProcessMovieControl::readAnswers() {
    if (!process_)
        return;
    buffer_.append(process_->readAllStandardOutput());
    QByteArray payload;
    bool corrupt = false;
    // The loop runs until no whole message remains. Variable messages are applied at once, so a
    // cached answer never lags behind them; every other message waits in received_.
    while (film::takeMessage(buffer_, payload, corrupt)) {
        Reader message(payload);
        if (!takeVariableMessage(message))
            received_.push_back(std::move(payload));
    }
    if (corrupt) {
        // end is deferred, because readAnswers may run inside a wait loop or inside a signal from
        // process_. The generation check drops it if another movie has started since. Clearing
        // buffer_ stops any further parsing of this stream.
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (generation == generation_)
                end(QStringLiteral("il a envoyé des données illisibles"));
        });
        buffer_.clear();
    }
    scheduleDispatch();
}

bool ProcessMovieControl::takeVariableMessage(Reader &message) {
    switch (message.type()) {
    case Message::Value: {
        const quint32 id = message.u32();
        const QString value = message.text();
        const bool watched = message.u8() != 0;
        const auto name = asked_.constFind(id);
        if (!message.ok() || name == asked_.cend())
            return true; // late or never asked
        // The value stays in answers_ until waitForValue collects it by id.
        answers_.insert(id, value);
        if (watched)
            variables_.watched(*name, value);
        asked_.erase(name);
        return true;
    }
    case Message::Written: {
        const quint32 id = message.u32();
        const bool watched = message.u8() != 0;
        const bool settled = message.u8() != 0;
        const QString value = message.text();
        const auto write = writing_.constFind(id);
        if (!message.ok() || write == writing_.cend())
            return true;
        if (watched)
            variables_.written(write->first, write->second, settled, value);
        writing_.erase(write);
        return true;
    }
    case Message::Changed: {
        const QString name = message.text();
        const QString value = message.text();
        if (message.ok())
            variables_.changed(name, value);
        return true;
    }
    case Message::Handled: {
        const quint32 handled = message.u32();
        // The count replaces the previous one rather than adding to it: the process reports its
        // running total.
        if (message.ok())
            changesHandled_ = handled;
        return true;
    }
    default:
        return false;
    }
}

void ProcessMovieControl::scheduleDispatch() {
    // At most one dispatch is pending at a time, and none is scheduled for an empty queue.
    if (dispatchScheduled_ || received_.empty())
        return;
    dispatchScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        dispatchScheduled_ = false;
        dispatch();
    });
}

void ProcessMovieControl::dispatch() {
    // Queued messages stay in place until the blocking wait finishes. waitForValue then schedules
    // dispatch itself.
    if (waiting_ > 0)
        return; // after the answer awaited
    const quint64 generation = generation_;
    QPointer<ProcessMovieControl> self(this);
    // handle may end the movie, which bumps generation_. It may also emit a signal whose receiver
    // deletes this control, which the QPointer catches. Either way the loop stops.
    while (self && generation == generation_ && !received_.empty()) {
        Reader message(std::move(received_.front()));
        received_.pop_front();
        handle(message);
    }
}

void ProcessMovieControl::handle(Reader &message) {
    switch (message.type()) {
    case Message::Loaded:
        loaded_ = true;
        emit loaded();
        break;
    case Message::Frame: {
        const int width = message.i32();
        const int height = message.i32();
        const int first = message.i32();
        const int rows = message.i32();
        const QByteArray pixels = message.bytes();
        if (!message.ok() || !view_->showRows(width, height, first, rows, pixels)) {
            end(QStringLiteral("il a envoyé une image illisible"));
            return;
        }
        send(Writer(Message::FrameShown));
        break;
    }
    case Message::Command: {
        const QString command = message.text();
        const QString args = message.text();
        if (!message.ok())
            return;
        // Commands are counted in one-second windows that start from commandClock_. The first
        // command past commandsPerSecondLimit in a window ends the movie.
        if (commandClock_.elapsed() >= 1000) {
            commandClock_.restart();
            commandsThisSecond_ = 0;
        }
        if (++commandsThisSecond_ > commandsPerSecondLimit) {
            end(QStringLiteral("il envoyait plus de %1 commandes par seconde")
                    .arg(commandsPerSecondLimit));
            return;
        }
        emit FSCommand(command, args);
        break;
    }
    case Message::Interrupted:
        // The count runs since the movie loaded, so the movie ends once the total reaches
        // interruptionsLimit.
        if (int(message.u32()) >= interruptionsLimit)
            end(QStringLiteral("ses scripts bloquaient sans cesse (interrompus %1 fois)")
                    .arg(interruptionsLimit));
        break;
    case Message::Pong:
        // Only the current ping's id clears it; a Pong with any other id is ignored.
        if (message.u32() == pingRequest_)
            pingRequest_ = 0;
        break;
    default:
        break; // late answers, unknown messages
    }
}

bool ProcessMovieControl::waitForLoad() {
    if (loaded_)
        return true;
    ++waiting_;
    // The deadline counts from the launch. With 4 s already gone, the wait gets startLimit less 4
    // s, and never less than 0.
    QDeadlineTimer deadline(std::max<qint64>(0, startLimit - loadClock_.elapsed()));
    while (process_ && !loaded_) {
        for (auto it = received_.begin(); it != received_.end(); ++it) {
            // Loaded is searched for in the queue without being handled, so the messages before it
            // keep their order. dispatch emits loaded later.
            if (!it->isEmpty() && Message(quint8(it->at(0))) == Message::Loaded) {
                loaded_ = true;
                break;
            }
        }
        if (loaded_ || deadline.hasExpired())
            break;
        // A wait that times out or fails ends the loop, but readAnswers first takes whatever did
        // come.
        const bool came = process_->waitForReadyRead(int(deadline.remainingTime()));
        readAnswers();
        if (!came)
            break;
    }
    --waiting_;
    // process_ is null where the process ended during the wait, and end has already reported why.
    if (!process_)
        return false;
    if (!loaded_) {
        end(QStringLiteral("il ne s'est pas chargé en %1 s").arg(startLimit / 1000));
        return false;
    }
    return true;
}

bool ProcessMovieControl::waitForValue(quint32 id, int limitMs, QString *value) {
    // The generation is taken before waitForLoad, which can itself end the movie.
    const quint64 generation = generation_;
    if (!waitForLoad())
        return false;
    ++waiting_;
    QDeadlineTimer deadline(limitMs);
    bool answered = false;
    while (process_ && generation == generation_ && !answered) {
        const auto answer = answers_.constFind(id);
        if (answer != answers_.cend()) {
            *value = *answer;
            answers_.erase(answer);
            answered = true;
            break;
        }
        if (deadline.hasExpired())
            break;
        // The request may still wait in the program's own buffer: QProcess writes it when
        // the event loop runs or when asked to, not while it waits for something to read.
        // What either wait reads is taken at once, whether or not QProcess announced it.
        if (process_->bytesToWrite() > 0)
            process_->waitForBytesWritten(int(deadline.remainingTime()));
        else if (!process_->waitForReadyRead(int(deadline.remainingTime())) &&
                 process_->state() != QProcess::Running)
            break;
        readAnswers();
    }
    --waiting_;
    scheduleDispatch();
    if (answered)
        return true;
    // The movie is ended only if the same process still runs. Where it already stopped, end has
    // recorded the cause, and a plain stopped message is set only where no cause was recorded.
    if (process_ && generation == generation_)
        end(QStringLiteral("il n'a pas répondu en %1 s").arg(limitMs / 1000));
    else if (process_ == nullptr && problemText_.isEmpty())
        problemText_ = QStringLiteral("Le film %1 s'est arrêté").arg(QFileInfo(file_).fileName());
    return false;
}

void ProcessMovieControl::checkAlive() {
    if (!process_)
        return;
    if (!loaded_) {
        // A movie still loading reads no request: it is given startLimit.
        if (loadClock_.elapsed() > startLimit)
            end(QStringLiteral("il ne s'est pas chargé en %1 s").arg(startLimit / 1000));
        return;
    }
    // A ping is outstanding: answerLimit runs from the moment it was sent, whatever else arrives
    // in between.
    if (pingRequest_ != 0) {
        if (pingClock_.elapsed() > answerLimit)
            end(QStringLiteral("il n'a pas répondu en %1 s").arg(answerLimit / 1000));
        return;
    }
    if (upToDate()) {
        // Nothing awaits the movie process: neither is woken until something does.
        alive_->stop();
        return;
    }
    // Requests are still unhandled, so a ping follows them. A Pong with this id shows that the
    // process still reads its input.
    pingRequest_ = nextRequest_++;
    pingClock_.restart();
    send(Writer(Message::Ping).u32(pingRequest_));
}

void ProcessMovieControl::processFinished(int exitCode, QProcess::ExitStatus status) {
    // Signals from a process that has since been replaced are ignored.
    if (!process_ || sender() != process_)
        return;
    // What the process wrote before it exited is read and handled first, so a last Command or
    // Frame is not lost. Handling it may already have ended the movie.
    readAnswers();
    dispatch();
    if (!process_)
        return;
    if (status == QProcess::CrashExit)
        end(QStringLiteral("il a cessé brutalement (mémoire épuisée ou erreur interne)"));
    else
        end(QStringLiteral("il s'est terminé de lui-même (code %1)").arg(exitCode));
}

} // namespace movie_host
