/*
 * Serves one movie over two descriptors. readRequests gathers bytes from input into buffer_,
 * splits them into messages and hands each to handle, which drives the movie control or passes
 * input events to its view. Each message goes out through send, which first flushes the variable
 * watch and then writes the whole framed message. Frames follow a handshake: after a render,
 * frameChanged arms a 16 ms single-shot timer, sendFrame sends only the changed rows, and no
 * further frame leaves until the program answers FrameShown. A failed read or write ends the event
 * loop with code 0, and a corrupt message ends it with code 3.
 */
#include "film/film_server.h"

#include "movie_host/movie_variables.h"
#include "movie_host/qml_movie_control.h"
#include "movie_host/script_watchdog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QWheelEvent>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace film {

using movie_host::ScriptWatchdog;
using movie_host::film::Message;
using movie_host::film::Reader;
using movie_host::film::Writer;

namespace {

// The shortest time between two frames: about 60 a second.
constexpr int frameInterval = 16;

bool isMouseEvent(int type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

} // namespace

FilmServer::FilmServer(movie_host::QmlMovieControl &control, int input, int output)
    : control_(control), input_(input), output_(output),
      watch_([this](const QString &name, const QString &value) {
          send(Writer(Message::Changed).text(name).text(value));
      }) {
    notifier_ = new QSocketNotifier(input_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FilmServer::readRequests);
    frameTimer_.setSingleShot(true);
    frameTimer_.setInterval(frameInterval);
    connect(&frameTimer_, &QTimer::timeout, this, &FilmServer::sendFrame);
    // The connection is queued, so frameChanged runs from the event loop after rendering has
    // returned, not during it.
    connect(control_.view()->quickWindow(), &QQuickWindow::afterRendering, this,
            &FilmServer::frameChanged, Qt::QueuedConnection);
    connect(&control_, &movie_host::MovieControl::FSCommand, this,
            [this](const QString &command, const QString &args) {
                send(Writer(Message::Command).text(command).text(args));
            });
    // The queued invocation runs reportInterruptions later on this object's thread, from whatever
    // thread the handler is called.
    ScriptWatchdog::instance().setInterruptionHandler([this] {
        QMetaObject::invokeMethod(this, &FilmServer::reportInterruptions, Qt::QueuedConnection);
    });
}

void FilmServer::start(const QString &moviePath) {
    // The count is taken before the movie loads, so only this movie's interruptions are reported.
    // Loaded goes out before any Interrupted message or frame.
    interruptionsAtStart_ = ScriptWatchdog::instance().interruptions();
    control_.setMovie(moviePath);
    watch_.setRoot(control_.movieRoot());
    send(Writer(Message::Loaded));
    reportInterruptions();
    frameChanged();
}

void FilmServer::readRequests() {
    char chunk[65536];
    // At most 64 KiB are read per activation. EINTR and EAGAIN add nothing this time but keep the
    // connection, and the messages already buffered are still handled.
    const ssize_t got = read(input_, chunk, sizeof chunk);
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
        // The program has gone: so does the movie.
        notifier_->setEnabled(false);
        QCoreApplication::exit(0);
        return;
    }
    if (got > 0)
        buffer_.append(chunk, got);
    QByteArray payload;
    bool corrupt = false;
    // takeMessage removes complete messages from buffer_ and leaves an incomplete one for the next
    // read. The messages taken before corrupt is set are handled, and then the process exits with
    // code 3 without sending a Handled count.
    while (movie_host::film::takeMessage(buffer_, payload, corrupt)) {
        Reader request(payload);
        // Only requests that may change the movie are counted. The count is sent once per read,
        // after all its messages, and only when it differs from the last one sent; for example,
        // three Set messages in one read give a single Handled carrying the total.
        if (movie_host::film::changesMovie(request.type()))
            ++handled_;
        handle(request);
    }
    if (corrupt) {
        QCoreApplication::exit(3);
        return;
    }
    if (handled_ != reported_) {
        reported_ = handled_;
        send(Writer(Message::Handled).u32(handled_));
    }
}

void FilmServer::handle(Reader &request) {
    switch (request.type()) {
    case Message::Play:
        control_.Play();
        break;
    case Message::Stop:
        control_.Stop();
        break;
    case Message::Get: {
        const quint32 id = request.u32();
        const QString name = request.text();
        // ok() is false when a field could not be read. The movie is then left alone, but the
        // program still gets a reply with the id, an empty value and watched set to false.
        const QString value = request.ok() ? control_.GetVariable(name) : QString();
        const bool watched = request.ok() && watch_.watch(name);
        send(Writer(Message::Value).u32(id).text(value).u8(watched));
        break;
    }
    case Message::Set: {
        const quint32 id = request.u32();
        const QString name = request.text();
        const QString value = request.text();
        if (request.ok())
            control_.SetVariable(name, value);
        const bool watched = request.ok() && watch_.watch(name);
        // settled is computed only for a watched variable, by writeChangesNothing on the movie
        // root. The reply carries the value read back after the write, or an empty value when the
        // variable is not watched.
        const bool settled =
            watched && movie_host::writeChangesNothing(control_.movieRoot(), name, value);
        send(Writer(Message::Written)
                 .u32(id)
                 .u8(watched)
                 .u8(settled)
                 .text(watched ? control_.GetVariable(name) : QString()));
        break;
    }
    case Message::Resize: {
        const int width = request.i32();
        const int height = request.i32();
        // A size outside 1 to 4096 on either side is ignored without a reply; for example, 5000 by
        // 300 leaves the view as it was.
        if (request.ok() && width > 0 && height > 0 && width <= 4096 && height <= 4096) {
            control_.resize(width, height);
            frameChanged();
        }
        break;
    }
    case Message::Mouse: {
        // One field after the other: the order of a call's arguments is not fixed.
        const int type = request.i32();
        const double x = request.f64();
        const double y = request.f64();
        const QPointF at(x, y);
        const auto button = Qt::MouseButton(request.i32());
        const auto buttons = Qt::MouseButtons(request.i32());
        const auto modifiers = Qt::KeyboardModifiers(request.i32());
        if (!request.ok() || !isMouseEvent(type))
            break;
        // Only press, release, double click and move are rebuilt. The position serves as both
        // local and window position, and the event goes to the view widget.
        QMouseEvent event(QEvent::Type(type), at, at, button, buttons, modifiers);
        QApplication::sendEvent(control_.view(), &event);
        break;
    }
    case Message::Wheel: {
        const double x = request.f64();
        const double y = request.f64();
        const int angleX = request.i32();
        const int angleY = request.i32();
        const QPointF at(x, y);
        const QPoint angle(angleX, angleY);
        const auto buttons = Qt::MouseButtons(request.i32());
        const auto modifiers = Qt::KeyboardModifiers(request.i32());
        if (!request.ok())
            break;
        // The wheel goes to the Quick window rather than the widget, with no pixel delta and no
        // scroll phase. A bad field drops it only after all its fields are read.
        QWheelEvent event(at, at, QPoint(), angle, buttons, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control_.view()->quickWindow(), &event);
        break;
    }
    case Message::Key: {
        const int type = request.i32();
        const int key = request.i32();
        const auto modifiers = Qt::KeyboardModifiers(request.i32());
        const QString text = request.text();
        const bool repeated = request.u8() != 0;
        // Only press and release are rebuilt and sent to the view; any other type is dropped.
        if (!request.ok() || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
            break;
        QKeyEvent event(QEvent::Type(type), key, modifiers, text, repeated);
        QApplication::sendEvent(control_.view(), &event);
        break;
    }
    case Message::Focus:
        // True activates the window and takes focus. False sends only a FocusOut to the view and
        // leaves the window's activation alone.
        if (request.u8() != 0) {
            control_.activateWindow();
            control_.takeFocus();
        } else {
            QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(control_.view(), &event);
        }
        break;
    case Message::FrameShown:
        // The program has shown the last frame. A frame wanted meanwhile waits for the 16 ms timer
        // rather than going at once.
        frameOnItsWay_ = false;
        if (frameWanted_ && !frameTimer_.isActive())
            frameTimer_.start();
        break;
    case Message::Ping:
        send(Writer(Message::Pong).u32(request.u32()));
        break;
    // Unknown types are ignored without a reply.
    default:
        break;
    }
}

void FilmServer::send(const Writer &message) {
    // The changes of the watched variables go before anything else.
    watch_.flush();
    const QByteArray data = message.framed();
    qsizetype written = 0;
    // write may take only part of the data, hence the loop. EINTR retries, while zero or any other
    // failure ends the event loop and leaves the rest unsent.
    while (written < data.size()) {
        const ssize_t done =
            write(output_, data.constData() + written, size_t(data.size() - written));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            QCoreApplication::exit(0); // the program has gone
            return;
        }
        written += done;
    }
}

void FilmServer::frameChanged() {
    frameWanted_ = true;
    // The timer starts only when no frame awaits FrameShown, so at most one frame is in flight and
    // each one leaves after a 16 ms wait.
    if (!frameOnItsWay_ && !frameTimer_.isActive())
        frameTimer_.start();
}

void FilmServer::sendFrame() {
    if (frameOnItsWay_)
        return;
    // Cleared before the grab, so a render after it asks for another frame. A null grab sends
    // nothing and leaves no frame in flight.
    frameWanted_ = false;
    const QImage frame =
        control_.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (frame.isNull())
        return;
    // Only the band of rows that changed, or the whole frame after a change of size.
    int first = 0;
    int last = frame.height() - 1;
    // Rows are compared as width × 4 bytes, the ARGB32 row. For example, an 800 × 600 frame whose
    // rows 100 to 149 changed sends first = 100, rows = 50 and 160000 bytes. An identical frame
    // sends nothing and leaves frameOnItsWay_ false.
    if (frame.size() == shown_.size()) {
        const qsizetype row = qsizetype(frame.width()) * 4;
        while (first <= last && std::memcmp(frame.constScanLine(first), shown_.constScanLine(first),
                                            size_t(row)) == 0)
            ++first;
        while (last >= first &&
               std::memcmp(frame.constScanLine(last), shown_.constScanLine(last), size_t(row)) == 0)
            --last;
        if (first > last)
            return;
    }
    const int rows = last - first + 1;
    QByteArray pixels;
    pixels.reserve(qsizetype(rows) * frame.width() * 4);
    for (int y = first; y <= last; ++y)
        pixels.append(reinterpret_cast<const char *>(frame.constScanLine(y)),
                      qsizetype(frame.width()) * 4);
    // shown_ becomes the frame as sent, and the handshake holds back further frames until
    // FrameShown.
    shown_ = frame;
    frameOnItsWay_ = true;
    send(Writer(Message::Frame)
             .i32(frame.width())
             .i32(frame.height())
             .i32(first)
             .i32(rows)
             .bytes(pixels));
}

void FilmServer::reportInterruptions() {
    // The count runs from start and is sent only when it has grown, so repeated calls from the
    // handler or from start report each new count once.
    const int count = ScriptWatchdog::instance().interruptions() - interruptionsAtStart_;
    if (count > interruptionsSent_) {
        interruptionsSent_ = count;
        send(Writer(Message::Interrupted).u32(quint32(count)));
    }
}

} // namespace film
