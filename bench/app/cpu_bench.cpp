// CPU share of the real program on an X server of 1920 × 1080 (Xvfb): at rest, then while
// recording (Entrée pressed), with the program's own movies and, beside it, with still test
// movies that draw nothing after loading. The share is the program's own CPU time (user +
// system, from /proc/<pid>/stat) over the wall time of the window, in percent of one core,
// so that other work on the machine does not count.
//
// Each iteration starts the program once per case. KESTRANE_BENCH_MOVIES=<folder> measures
// the movies of that folder in place of movies/, and KESTRANE_BENCH_PROGRAM=<file> another
// build of the program (for instance an older version of both, to compare).
#include "xvfb_session.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int settleMs = 6000;  // start-up, movies loaded
constexpr int windowMs = 10000; // one measurement
constexpr int recordingSettleMs = 1500;

// utime + stime of the process, in seconds; < 0 when it cannot be read.
double cpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name, in parentheses, may hold spaces: count the fields after it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble(); // utime, stime
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Lets the program run for ms milliseconds, its standard error read and kept.
void runFor(QProcess &program, int ms, QByteArray &errors) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        program.waitForReadyRead(int(std::clamp<qint64>(deadline.remainingTime(), 1, 200)));
        errors += program.readAllStandardError();
    }
}

// The CPU share, in percent of one core, over ms milliseconds.
double share(QProcess &program, int ms, QByteArray &errors) {
    const double before = cpuSeconds(program.processId());
    QElapsedTimer wall;
    wall.start();
    runFor(program, ms, errors);
    const double after = cpuSeconds(program.processId());
    if (before < 0 || after < 0)
        return -1;
    return 100.0 * (after - before) / (wall.nsecsElapsed() / 1e9);
}

struct Shares {
    double rest = -1, recording = -1;
    QByteArray errors;
};

Shares measure(XvfbSession &x, const QString &movies) {
    Shares result;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(movies);
    program.start(qEnvironmentVariable("KESTRANE_BENCH_PROGRAM", QStringLiteral(KESTRANE_PROGRAM)),
                  {});
    if (!program.waitForStarted(5000))
        return result;
    runFor(program, settleMs, result.errors);
    result.rest = share(program, windowMs, result.errors);
    x.xdotool({"key", "Return"});
    runFor(program, recordingSettleMs, result.errors);
    result.recording = share(program, windowMs, result.errors);
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(3000);
    }
    result.errors += program.readAllStandardError();
    return result;
}

// A control panel and an apparatus that draw once and never again; the panel says when the
// program tells it that a recording runs, so that the bench knows Entrée reached it.
bool writeStillMovies(const QTemporaryDir &folder) {
    const QList<QPair<QString, QByteArray>> movies = {
        {"menu_panel2.qml",
         "import QtQuick\nRectangle {\n  width: 340; height: 740; color: \"lightgrey\"\n"
         "  property bool playing: false\n  signal fscommand(string command, string args)\n"
         "  property string enregistrement: \"\"\n"
         "  onEnregistrementChanged: console.log(\"enregistrement \" + enregistrement)\n}\n"},
        {"kestrane_decerebre.qml",
         "import QtQuick\nRectangle {\n  width: 680; height: 370; color: \"wheat\"\n"
         "  property bool playing: false\n  signal fscommand(string command, string args)\n"
         "  property int etirement: 0\n  property string tension: \"\"\n}\n"},
    };
    for (const auto &[name, text] : movies) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
    }
    return true;
}

void BM_CpuShare(benchmark::State &state, bool ownMovies) {
    XvfbSession x(QStringLiteral("1920x1080x24"));
    if (!x.started()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    QTemporaryDir still;
    QString movies = qEnvironmentVariable("KESTRANE_BENCH_MOVIES", QStringLiteral(KESTRANE_MOVIES));
    if (!ownMovies) {
        if (!writeStillMovies(still)) {
            state.SkipWithError("the still movies could not be written");
            return;
        }
        movies = still.path();
    }
    std::vector<double> rest, recording;
    for (auto _ : state) {
        const Shares shares = measure(x, movies);
        if (shares.rest < 0 || shares.recording < 0) {
            state.SkipWithError("the program's CPU time could not be read");
            return;
        }
        // A program that tells its panel the recording state says whether Entrée started one.
        if (!ownMovies && shares.errors.contains("enregistrement ") &&
            !shares.errors.contains("enregistrement en_cours")) {
            state.SkipWithError("Entrée did not start a recording");
            return;
        }
        state.SetIterationTime((settleMs + 2 * windowMs + recordingSettleMs) / 1000.0);
        rest.push_back(shares.rest);
        recording.push_back(shares.recording);
    }
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters["rest_pct"] = median(rest);
    state.counters["recording_pct"] = median(recording);
    state.counters["rest_pct_min"] = *std::min_element(rest.begin(), rest.end());
    state.counters["recording_pct_min"] = *std::min_element(recording.begin(), recording.end());
}

BENCHMARK_CAPTURE(BM_CpuShare, own_movies, true)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_CpuShare, still_movies, false)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
