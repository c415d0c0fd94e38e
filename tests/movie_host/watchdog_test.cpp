// A script that never returns is ended, the program goes on and later scripts run.
#include "movie_host/script_watchdog.h"
#include "tests/movie_host/movie_fixture.h"

#include <QTest>
#include <sys/resource.h>
#include <thread>

namespace {

using movie_host::ScriptWatchdog;

const QByteArray loopMovie = R"(import QtQuick
Item {
    width: 10; height: 10
    property string ordre
    property string fait
    property int tours: 0
    onOrdreChanged: {
        if (ordre === "boucle")
            while (true) {}
        fait = "fait " + ordre
    }
    Timer { interval: 20; repeat: true; running: true; onTriggered: tours++ }
}
)";

class WatchdogTest : public MovieTest {};

TEST_F(WatchdogTest, AnEndlessScriptIsInterruptedAndLaterScriptsOfTheEngineRun) {
    ASSERT_TRUE(ScriptWatchdog::instance().running());
    loadMovie(QStringLiteral("boucle.qml"), loopMovie);
    const int before = ScriptWatchdog::instance().interruptions();

    control_->SetVariable(QStringLiteral("ordre"), QStringLiteral("boucle")); // comes back
    EXPECT_EQ(ScriptWatchdog::instance().interruptions(), before + 1);
    EXPECT_EQ(control_->GetVariable(QStringLiteral("fait")), QString());

    control_->SetVariable(QStringLiteral("ordre"), QStringLiteral("ensuite"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("fait")), QStringLiteral("fait ensuite"));
    const int tours = control_->GetVariable(QStringLiteral("tours")).toInt();
    EXPECT_TRUE(waitUntil(
        [&] { return control_->GetVariable(QStringLiteral("tours")).toInt() > tours + 2; }));
}

TEST_F(WatchdogTest, AMovieThatLoopsWhenItStartsStillLoadsAndTheNextOnePlays) {
    loadMovie(QStringLiteral("depart.qml"), R"(import QtQuick
Item { width: 10; height: 10; property string etat: "début"
       Component.onCompleted: { while (true) {} } }
)");
    EXPECT_EQ(control_->errorText(), QString());
    loadMovie(QStringLiteral("boucle.qml"), loopMovie);
    control_->SetVariable(QStringLiteral("ordre"), QStringLiteral("x"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("fait")), QStringLiteral("fait x"));
}

TEST_F(WatchdogTest, ALongStallOfTheProgramItselfIsNoScriptAndBreaksNothing) {
    loadMovie(QStringLiteral("boucle.qml"), loopMovie);
    // The program's own slow work, no script running: the watchdog's pulse ends nothing,
    // the thread does not come back at once, and no script is said to be interrupted.
    StderrCapture capture;
    const int before = ScriptWatchdog::instance().interruptions();
    std::this_thread::sleep_for(ScriptWatchdog::limit + ScriptWatchdog::returnWindow +
                                4 * ScriptWatchdog::beatInterval);
    EXPECT_EQ(ScriptWatchdog::instance().interruptions(), before);
    EXPECT_FALSE(capture.text().contains(QStringLiteral("interrompu")))
        << capture.text().toStdString();
    control_->SetVariable(QStringLiteral("ordre"), QStringLiteral("après"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("fait")), QStringLiteral("fait après"));
}

TEST_F(WatchdogTest, CompilingALargeMovieIsNoScriptTimeAndLeavesItsBindingsWhole) {
    // A large movie, whose bindings must all hold after the watchdog sat out a stall.
    QByteArray qml = "import QtQuick\nItem {\n    width: 10; height: 10\n";
    const int properties = 3000;
    for (int i = 0; i < properties; ++i)
        qml +=
            "    property int p" + QByteArray::number(i) + ": " + QByteArray::number(i) + " + 1\n";
    qml += "    property int dernier: p" + QByteArray::number(properties - 1) + "\n}\n";
    StderrCapture capture;
    const int before = ScriptWatchdog::instance().interruptions();
    const auto cpuSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double cpuBefore = cpuSeconds();
    {
        // Compiled under a pause: even a stall far past the limit is not a script's.
        const ScriptWatchdog::Pause compiling;
        std::this_thread::sleep_for(ScriptWatchdog::limit + 4 * ScriptWatchdog::beatInterval);
    }
    // While the pause lasts, the watching thread waits for its end: it does not spin.
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.2);
    loadMovie(QStringLiteral("grand.qml"), qml);
    EXPECT_EQ(control_->errorText(), QString());
    EXPECT_EQ(control_->GetVariable(QStringLiteral("dernier")), QString::number(properties));
    EXPECT_EQ(ScriptWatchdog::instance().interruptions(), before);
    EXPECT_FALSE(capture.text().contains(QStringLiteral("interrompu")))
        << capture.text().toStdString();
}

} // namespace
