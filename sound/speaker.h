#pragma once
// The loudspeaker on the nerve amplifier: while it is on, each recorded tick's spikes are
// heard as clicks, spread over the tick as the spikes are over the screen. It is off at
// start. The volume is the system's. Sound goes to the device in push mode from a short
// feeding timer on the user-interface thread, a few milliseconds at a time, so nothing
// ever waits for the device; the delay from a tick to its first click stays under 50 ms
// (see speaker.cpp). Without a sound device the loudspeaker is unavailable and says why.

#include "sound/click_timeline.h"
#include "sound/click_track.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QString>
#include <QTimer>

class QAudioSink;
class QIODevice;

namespace sound {

class Speaker : public QObject {
    Q_OBJECT
public:
    // Plays on `device`; a null device (a machine without sound) leaves it unavailable.
    explicit Speaker(const QAudioDevice &device, QObject *parent = nullptr);
    ~Speaker() override;

    // The system's default sound output, null where there is none.
    static QAudioDevice systemDevice();

    bool isAvailable() const { return unavailable_.isEmpty(); }
    // One French line saying why the loudspeaker is unavailable; empty when it is available.
    QString unavailableReason() const { return unavailable_; }
    bool isOn() const { return sink_ != nullptr; }
    int sampleRate() const { return format_.sampleRate(); }

    // Turns the sound on or off. Turning it on does nothing when it is unavailable, or when
    // the device refuses to open (it then becomes unavailable, with its reason).
    void setOn(bool on);

    // After each recorded tick's sweep step: the spikes the tick drew.
    void tick(const DrawnSpikes &spikes);

signals:
    void changed(); // on, off, or unavailable

private:
    void feed();
    void becomeUnavailable(const QString &reason);

    QAudioDevice device_;
    QAudioFormat format_;
    QString unavailable_;
    QAudioSink *sink_ = nullptr;
    QIODevice *output_ = nullptr;
    QTimer feeder_;
    ClickTrack track_;
    ClickTimeline timeline_;
};

} // namespace sound
