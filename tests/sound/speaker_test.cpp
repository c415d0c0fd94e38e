// The loudspeaker without a sound device, as on a build machine: unavailable, saying why
// in one French line, and never turning on.
#include "sound/speaker.h"

#include <QAudioDevice>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(Speaker, WithoutADeviceItIsUnavailableAndSaysWhy) {
    sound::Speaker speaker{QAudioDevice()};
    QSignalSpy changed(&speaker, &sound::Speaker::changed);
    EXPECT_FALSE(speaker.isAvailable());
    const QString reason = speaker.unavailableReason();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Haut-parleur indisponible\u00a0: ")))
        << reason.toStdString();
    EXPECT_FALSE(reason.contains(QLatin1Char('\n')));
    speaker.setOn(true);
    EXPECT_FALSE(speaker.isOn());
    speaker.tick(sound::DrawnSpikes{{8, 11, 14}, 16, 8});
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
