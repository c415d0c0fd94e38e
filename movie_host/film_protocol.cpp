/*
 * Builds and parses the length-prefixed messages of the film protocol. Writer appends a type byte
 * and then little-endian fields to its payload, and framed() puts the 4-byte length in front.
 * takeMessage cuts whole payloads off the front of a receive buffer. Reader walks one payload from
 * position 1, just past the type byte. Any field that runs past the end makes it fail for good:
 * ok() turns false, and every later field reads as zero or empty.
 */
#include "movie_host/film_protocol.h"

#include <QtEndian>
#include <cstring>

namespace movie_host::film {

Writer::Writer(Message type) {
    payload_.append(char(type));
}

Writer &Writer::u8(quint8 value) {
    payload_.append(char(value));
    return *this;
}

Writer &Writer::u32(quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    payload_.append(raw, 4);
    return *this;
}

Writer &Writer::i32(qint32 value) {
    return u32(quint32(value));
}

Writer &Writer::f64(double value) {
    quint64 bits;
    // The double's bit pattern is copied into an integer so its 8 bytes can be written
    // little-endian whatever the host's byte order.
    std::memcpy(&bits, &value, sizeof bits);
    char raw[8];
    qToLittleEndian(bits, raw);
    payload_.append(raw, 8);
    return *this;
}

Writer &Writer::text(const QString &value) {
    return bytes(value.toUtf8());
}

Writer &Writer::bytes(const QByteArray &value) {
    return bytes(value.constData(), value.size());
}

Writer &Writer::bytes(const char *data, qsizetype size) {
    // A byte string travels as its u32 length and then the bytes; text() sends its UTF-8 through
    // this same path.
    u32(quint32(size));
    payload_.append(data, size);
    return *this;
}

QByteArray Writer::framed() const {
    QByteArray message(4, Qt::Uninitialized);
    qToLittleEndian(quint32(payload_.size()), message.data());
    return message + payload_;
}

// An empty payload has no type byte, so the reader starts out failed and type_ keeps its default.
Reader::Reader(QByteArray payload) : payload_(std::move(payload)) {
    if (payload_.isEmpty())
        ok_ = false;
    else
        type_ = Message(quint8(payload_.at(0)));
}

const char *Reader::take(qsizetype size) {
    // The check compares the size with the bytes left rather than adding size to position_.
    // Because ok_ stays false, a caller reads every field and then checks ok() once.
    if (!ok_ || size < 0 || payload_.size() - position_ < size) {
        ok_ = false;
        return nullptr;
    }
    const char *data = payload_.constData() + position_;
    position_ += size;
    return data;
}

quint8 Reader::u8() {
    const char *data = take(1);
    return data ? quint8(*data) : 0;
}

quint32 Reader::u32() {
    const char *data = take(4);
    return data ? qFromLittleEndian<quint32>(data) : 0;
}

qint32 Reader::i32() {
    return qint32(u32());
}

double Reader::f64() {
    const char *data = take(8);
    if (!data)
        return 0;
    const quint64 bits = qFromLittleEndian<quint64>(data);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString Reader::text() {
    return QString::fromUtf8(bytes());
}

QByteArray Reader::bytes() {
    const quint32 size = u32();
    // The announced length is checked against the bytes that remain before anything is taken. A
    // length larger than the message fails here, and nothing is copied.
    if (!ok_ || size > quint32(payload_.size() - position_)) {
        ok_ = false;
        return {};
    }
    const char *data = take(qsizetype(size));
    return data ? QByteArray(data, qsizetype(size)) : QByteArray();
}

bool changesMovie(Message type) {
    return type != Message::Get && type != Message::Ping && type != Message::FrameShown;
}

bool takeMessage(QByteArray &buffer, QByteArray &payload, bool &corrupt) {
    corrupt = false;
    if (buffer.size() < 4)
        return false;
    const quint32 size = qFromLittleEndian<quint32>(buffer.constData());
    // A zero length cannot even hold a type byte, and one above maxMessageSize is refused. In both
    // cases the buffer is left untouched and the stream is marked corrupt.
    if (size == 0 || size > maxMessageSize) {
        corrupt = true;
        return false;
    }
    // Example: a buffer of 10 bytes that announces 8 has only 6 after the length, so it waits for
    // more bytes.
    if (quint32(buffer.size() - 4) < size)
        return false;
    payload = buffer.mid(4, qsizetype(size));
    buffer.remove(0, 4 + qsizetype(size));
    return true;
}

} // namespace movie_host::film
