#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace movie_host::film {

// The messages between the program and a movie process. Each travels as a 4-byte length
// (little-endian) followed by that many bytes: a type byte, then the type's fields.
// Numbers are little-endian, texts a 4-byte length and UTF-8. The program reads what a
// movie process sends as outside input: every length is checked before it is used.
enum class Message : quint8 {
    // From the program to the movie process.
    Play = 1,
    Stop,
    Get,        // u32 request, text name
    Set,        // u32 request, text name, text value
    Resize,     // i32 width, i32 height
    Mouse,      // i32 event type, f64 x, f64 y, i32 button, i32 buttons, i32 modifiers
    Wheel,      // f64 x, f64 y, i32 angle x, i32 angle y, i32 buttons, i32 modifiers
    Key,        // i32 event type, i32 key, i32 modifiers, text, u8 auto-repeat
    Focus,      // u8 gained
    FrameShown, // the last frame is on screen: the next one may come
    Ping,       // u32 request
    // From the movie process to the program.
    Loaded = 64, // the movie is loaded (or shows why it cannot be played)
    Value,       // u32 request, text value, u8 watched
    Written,     // u32 request, u8 watched, u8 settled, text value now
    Command,     // text command, text args
    Frame,       // i32 width, i32 height, i32 first row, i32 rows, bytes pixels (ARGB32)
    Pong,        // u32 request
    Interrupted, // u32 scripts interrupted since the movie loaded
    Changed,     // text name, text value: a watched variable changed
    Handled,     // u32 requests that may change the movie, handled so far
};

// Variables that the movie process watches for the program: once the program has read or
// written one, the movie process says "watched" in its answer and from then on sends each of
// its changes (Changed) before anything else it sends. After a write it also says whether
// writing the same text again would leave the movie as it is ("settled"). Once the movie
// process has said it handled every request that may change the movie (Handled), the
// program knows a watched variable's value, and whether a write would change anything,
// without asking.

// Whether a request from the program may change the movie: all but the questions and the
// messages that only pace the conversation.
bool changesMovie(Message type);

// The longest message either side accepts: one full frame of 4096 × 4096 and a little.
inline constexpr quint32 maxMessageSize = 4096u * 4096u * 4u + 64u;

class Writer {
public:
    explicit Writer(Message type);
    Message type() const { return Message(quint8(payload_.at(0))); }
    Writer &u8(quint8 value);
    Writer &u32(quint32 value);
    Writer &i32(qint32 value);
    Writer &f64(double value);
    Writer &text(const QString &value);
    Writer &bytes(const QByteArray &value);
    Writer &bytes(const char *data, qsizetype size);
    // The message with its length in front, ready to be written.
    QByteArray framed() const;

private:
    QByteArray payload_;
};

class Reader {
public:
    explicit Reader(QByteArray payload);
    Message type() const { return type_; }
    quint8 u8();
    quint32 u32();
    qint32 i32();
    double f64();
    QString text();
    QByteArray bytes();
    // False once a field ran past the end of the message.
    bool ok() const { return ok_; }

private:
    const char *take(qsizetype size);

    QByteArray payload_;
    Message type_{};
    qsizetype position_ = 1;
    bool ok_ = true;
};

// Takes the first whole message off the front of buffer into payload. Returns false while
// the buffer holds no whole message; sets corrupt where the length announced is out of
// bounds (then nothing more can be read from that stream).
bool takeMessage(QByteArray &buffer, QByteArray &payload, bool &corrupt);

} // namespace movie_host::film
