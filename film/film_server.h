#pragma once
// The movie process's side of the conversation with the program: it plays one movie in a
// movie control of its own, drawn off screen, answers the program's requests, sends the
// movie's commands and its frames, and takes the program's input events.

#include "film/variable_watch.h"
#include "movie_host/film_protocol.h"

#include <QImage>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace movie_host {
class QmlMovieControl;
}

namespace film {

class FilmServer : public QObject {
    Q_OBJECT

public:
    // Reads requests from the file descriptor input and writes to output.
    FilmServer(movie_host::QmlMovieControl &control, int input, int output);

    // Loads the movie, says so to the program, and sends its first frame.
    void start(const QString &moviePath);

private:
    void readRequests();
    void handle(movie_host::film::Reader &request);
    void send(const movie_host::film::Writer &message);
    void frameChanged();
    void sendFrame();
    void reportInterruptions();

    movie_host::QmlMovieControl &control_;
    QSocketNotifier *notifier_ = nullptr;
    QByteArray buffer_;
    int input_;
    int output_;
    QImage shown_;               // the last frame the program has
    bool frameOnItsWay_ = false; // sent, not yet shown
    bool frameWanted_ = false;
    QTimer frameTimer_;
    int interruptionsAtStart_ = 0;
    int interruptionsSent_ = 0;
    VariableWatch watch_;
    quint32 handled_ = 0;  // requests that may change the movie, handled so far
    quint32 reported_ = 0; // the count last said to the program
};

} // namespace film
