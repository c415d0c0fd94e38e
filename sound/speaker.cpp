/*
 * Drives a Qt audio sink in push mode. setOn opens or closes it, and tick queues each tick's
 * rendered clicks on the timeline. After each tick, and every 5 ms from the timer, feed tops the
 * device up to 25 ms of sound. A failure to open, or a device error, turns the speaker off and
 * records a French reason; nothing here ever clears that reason again.
 */
#include "sound/speaker.h"

#include "sound/clicks.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <vector>

namespace sound {

namespace {

// The delay from a tick to its first click is at most what the device holds (FillMs),
// plus one feeding period (FeedMs), plus what the timeline lets a tick wait (WaitMs):
// 35 ms, to which the system's own mixer adds its latency.
constexpr int FillMs = 25;
constexpr int FeedMs = 5;
constexpr int WaitMs = 5;
constexpr int PreferredRate = 22050;

// At 22050 Hz, 5 ms is 110250 / 1000 = 110 samples.
int samplesIn(int ms, int rate) {
    return rate * ms / 1000;
}

} // namespace

Speaker::Speaker(const QAudioDevice &device, QObject *parent)
    : QObject(parent), device_(device), timeline_(0) {
    feeder_.setInterval(FeedMs);
    connect(&feeder_, &QTimer::timeout, this, &Speaker::feed);
    if (device_.isNull()) {
        unavailable_ =
            QStringLiteral("Haut-parleur indisponible\u00a0: pas de sortie son sur cet ordinateur.");
        return;
    }
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
    format_.setSampleRate(PreferredRate);
    if (!device_.isFormatSupported(format_)) {
        // Falls back to the device's own preferred rate, still asking for mono 16-bit.
        format_.setSampleRate(device_.preferredFormat().sampleRate());
        if (!device_.isFormatSupported(format_)) {
            unavailable_ = QStringLiteral("Haut-parleur indisponible\u00a0: la sortie son "
                                          "n'accepte pas un son mono en 16 bits.");
            return;
        }
    }
    // The timeline built in the initialiser list, with maxWait 0, is only replaced once a format
    // has been accepted.
    timeline_ = ClickTimeline(static_cast<size_t>(samplesIn(WaitMs, format_.sampleRate())));
}

Speaker::~Speaker() {
    setOn(false);
}

QAudioDevice Speaker::systemDevice() {
    return QMediaDevices::defaultAudioOutput();
}

void Speaker::setOn(bool on) {
    if (on == isOn() || (on && !isAvailable()))
        return;
    if (!on) {
        feeder_.stop();
        sink_->stop();
        delete sink_;
        sink_ = nullptr;
        output_ = nullptr;
        emit changed();
        return;
    }
    sink_ = new QAudioSink(device_, format_, this);
    // The sink is given twice FillMs of buffer, so the 25 ms that feed keeps there never fills it.
    sink_->setBufferSize(format_.bytesForDuration(2 * FillMs * 1000));
    output_ = sink_->start();
    if (!output_ || sink_->error() == QAudio::OpenError) {
        delete sink_;
        sink_ = nullptr;
        output_ = nullptr;
        becomeUnavailable(QStringLiteral("Haut-parleur indisponible\u00a0: la sortie son n'a pas "
                                         "pu être ouverte."));
        return;
    }
    // Drops sound and the remembered end column left over from before the speaker was last turned
    // off.
    timeline_.clear();
    track_.forget();
    feeder_.start();
    // Feeding at once puts silence into the device, since the timeline is empty, instead of
    // waiting a whole timer period.
    feed();
    emit changed();
}

void Speaker::tick(const DrawnSpikes &spikes) {
    if (!isOn())
        return;
    timeline_.add(renderTick(track_.next(spikes, format_.sampleRate()), format_.sampleRate()));
    feed();
}

void Speaker::feed() {
    if (!sink_)
        return;
    if (sink_->error() == QAudio::FatalError || sink_->error() == QAudio::IOError) {
        // Turning off first deletes the sink, so feed stops returning early on an error; changed
        // is emitted twice, once here and once for the reason.
        setOn(false);
        becomeUnavailable(
            QStringLiteral("Haut-parleur coupé\u00a0: la sortie son ne répond plus."));
        return;
    }
    // Keep FillMs of sound in the device: enough to bridge a late feeding, little enough
    // for the clicks to follow the screen.
    const qsizetype held = sink_->bufferSize() - sink_->bytesFree();
    // At 22050 Hz mono 16-bit, 25 ms is about 1102 bytes; with 800 held, 302 bytes (151 frames)
    // are written. When more than 25 ms is held, wanted is negative and nothing is written.
    const qsizetype wanted = format_.bytesForDuration(FillMs * 1000) - held;
    const qsizetype room = std::min(wanted, sink_->bytesFree());
    const int frames = static_cast<int>(room / format_.bytesPerFrame());
    if (frames <= 0)
        return;
    std::vector<int16_t> samples(static_cast<size_t>(frames));
    timeline_.take(samples.data(), samples.size());
    output_->write(reinterpret_cast<const char *>(samples.data()),
                   static_cast<qint64>(samples.size() * sizeof(int16_t)));
}

void Speaker::becomeUnavailable(const QString &reason) {
    unavailable_ = reason;
    emit changed();
}

} // namespace sound
