// The model through the real timer and a real movie control: the worked example, tick by
// tick, as the apparatus movie sees it.
#include "main_window/ukestrane.h"

#include <QLocale>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Tick {
    const char *stretch;
    bool held;
    const char *tension; // with a comma
    int countII;
};

// A recording started just before tick 1; the stretch rises by 2 a tick to 8 and is held;
// the leg is held from tick 11 to 15; then the stretch falls.
const Tick example[] = {
    {"0", false, "8 N", 5},     {"2", false, "10,6 N", 9},  {"4", false, "18,5 N", 13},
    {"6", false, "31,6 N", 17}, {"8", false, "50 N", 21},   {"8", false, "45,5 N", 21},
    {"8", false, "42,1 N", 21}, {"8", false, "39,6 N", 21}, {"8", false, "37,7 N", 21},
    {"8", false, "36,3 N", 21}, {"8", true, "34,2 N", 21},  {"8", true, "31,4 N", 21},
    {"8", true, "26,8 N", 21},  {"8", true, "18,4 N", 21},  {"8", true, "4 N", 21},
    {"8", false, "17,3 N", 21}, {"8", false, "42,2 N", 21}, {"8", false, "41,6 N", 21},
    {"4", false, "8,7 N", 13},  {"0", false, "7 N", 5},     {"0", false, "7,5 N", 5},
};

TEST(Tick, TheApparatusReceivesTheWorkedExampleTickByTick) {
    std::unique_ptr<TFormKestrane> window(new TFormKestrane(FormKestrane));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(window->activationCount(), 1);
    movie_host::MovieControl *apparatus = window->FlashXP;
    apparatus->setMovie(
        QStringLiteral(KESTRANE_SOURCE_DIR "/tests/main_window/movies/apparatus.qml"));
    apparatus->Play();
    ASSERT_EQ(apparatus->GetVariable("etirement"), "0");

    const QString separator = QLocale::system().decimalPoint();
    int tick = -1; // the tick that has just run; -1 until the recording starts
    QStringList sent, counts;
    // Runs after the window's own handler of each tick.
    QObject::connect(window->Timer1, &QTimer::timeout, window.get(), [&] {
        if (tick >= 0 && tick < int(std::size(example))) {
            sent << apparatus->GetVariable("tension");
            counts << window->N001->caption();
        }
        ++tick;
        if (tick == 0)
            window->Demarrer1Click(); // just before tick 1
        if (tick < int(std::size(example))) {
            apparatus->SetVariable("etirement", example[tick].stretch);
            apparatus->SetVariable("held", example[tick].held ? "true" : "false");
        }
    });
    for (int wait = 0; wait < 100 && sent.size() < int(std::size(example)); ++wait)
        QTest::qWait(100);

    ASSERT_EQ(sent.size(), qsizetype(std::size(example)));
    for (size_t i = 0; i < std::size(example); ++i) {
        SCOPED_TRACE(testing::Message() << "tick " << i + 1);
        EXPECT_EQ(sent[i], QString::fromUtf8(example[i].tension).replace(",", separator));
        EXPECT_EQ(counts[i], QString::number(example[i].countII));
    }
}

} // namespace
