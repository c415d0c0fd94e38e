// Movies from elsewhere in movie processes, against the program's own movies in its
// process:
// - start-up of the real program with a foreign apparatus movie: to the first copy of the
//   screens, and to the first frame the apparatus's movie process shows, beside the bare
//   Qt window of startup_bench;
// - one tick's read of "etirement" and write of "tension", across processes and in-process;
// - the memory of the program and its movie processes together, once the movies play;
// - the CPU share at rest, as the CPU time of the program and its movie processes over the
//   wall time (other work on the machine does not count), foreign apparatus against own.
//
// The program runs as a child of this benchmark (offscreen, software Qt Quick), in a copy
// of the movies folder where the decerebrate cat's movie carries one more comment line:
// no longer one of ours, it plays in a movie process.
#include "app/startup.h"
#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "main_window/ukestrane.h"
#include "movie_host/frame_view.h"
#include "movie_host/process_movie_control.h"
#include "movie_host/qml_movie_control.h"
#include "movie_host/routing_movie_control.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const long ticksPerSecond = sysconf(_SC_CLK_TCK);

// CPU seconds used so far by the process pid (user and system), and its resident memory.
struct Usage {
    double cpuSeconds = 0;
    double residentMb = 0;
};

Usage usageOf(qint64 pid) {
    Usage usage;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        // Fields after the command name, which ends with the last ')'.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 22) {
            usage.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / ticksPerSecond;
            usage.residentMb = fields[21].toDouble() * getpagesize() / (1024.0 * 1024.0);
        }
    }
    return usage;
}

// The movie processes of the program's windows.
QList<qint64> movieProcesses() {
    QList<qint64> pids;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *control = qobject_cast<movie_host::ProcessMovieControl *>(widget))
            if (control->processId() != 0)
                pids << control->processId();
    return pids;
}

Usage usageOfAll() {
    Usage total = usageOf(getpid());
    for (const qint64 pid : movieProcesses()) {
        const Usage child = usageOf(pid);
        total.cpuSeconds += child.cpuSeconds;
        total.residentMb += child.residentMb;
    }
    return total;
}

// The program as start-up makes it; prints "copy MS", "frame MS" (the apparatus's first
// frame, when it plays in a movie process), "memory MB" once the movies play, then
// "cpu SHARE" over restSeconds at rest, and ends.
int childProgram(int argc, char **argv, double restSeconds) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    app::prepareApplication(application);
    auto *main = new TFormKestrane(FormKestrane);
    bool copied = false;
    QObject::connect(main->ClientArea, &toolkit::ClientArea::copied, &application, [&] {
        if (!std::exchange(copied, true))
            std::printf("copy %lld\n", sinceStart.elapsed());
    });
    new TFormRalouve(FormRalouve);
    new TFormPresentationXP(FormPresentationXP, qmlMovieFactory());
    new TFormSchema(FormSchema, qmlMovieFactory());

    auto *apparatus = qobject_cast<movie_host::RoutingMovieControl *>(main->FlashXP);
    QTimer poll;
    bool framed = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (framed || !apparatus || !apparatus->confined())
            return;
        if (!apparatus->inMovieProcess()->view()->frame().isNull()) {
            framed = true;
            std::printf("frame %lld\n", sinceStart.elapsed());
        }
    });
    poll.start(5);
    // Once the movies had two seconds to load and play: memory, then the CPU at rest.
    QTimer::singleShot(2000, &application, [&] {
        poll.stop();
        const Usage loaded = usageOfAll();
        std::printf("memory %.1f\nprocesses %lld\n", loaded.residentMb,
                    qlonglong(movieProcesses().size()));
        std::fflush(stdout);
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(int(restSeconds * 1000), &application, [&, loaded, wall] {
            const Usage after = usageOfAll();
            std::printf("cpu %.5f\n",
                        (after.cpuSeconds - loaded.cpuSeconds) / (wall.nsecsElapsed() / 1e9));
            std::fflush(stdout);
            application.quit();
        });
    });
    return application.exec();
}

// A copy of the movies folder; with foreign, the apparatus movie is edited.
std::unique_ptr<QTemporaryDir> movieFolder(bool foreign) {
    auto folder = std::make_unique<QTemporaryDir>();
    const QDir movies(QStringLiteral(KESTRANE_MOVIES));
    for (const QString &name : movies.entryList(QDir::Files))
        QFile::copy(movies.filePath(name), folder->filePath(name));
    if (foreign) {
        QFile apparatus(folder->filePath(QStringLiteral("kestrane_decerebre.qml")));
        if (apparatus.open(QIODevice::Append))
            apparatus.write("// copie venue d'ailleurs\n");
    }
    return folder;
}

QProcessEnvironment offscreen() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return environment;
}

// Runs a child and returns its "name value" lines.
QMap<QByteArray, double> runChild(const QString &program, const QStringList &arguments,
                                  const QString &folder) {
    QProcess child;
    child.setProcessEnvironment(offscreen());
    child.setWorkingDirectory(folder);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    QMap<QByteArray, double> values;
    if (!child.waitForFinished(120000))
        child.kill();
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            values[parts[0]] = parts[1].toDouble();
    }
    return values;
}

// The bare window's start-up, from startup_bench, in ms.
double bareStartupMs() {
    QProcess child;
    child.setProcessEnvironment(offscreen());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QStringLiteral(STARTUP_BENCH), {QStringLiteral("--bare")});
    double ready = -1;
    while (ready < 0 && child.waitForReadyRead(20000))
        while (child.canReadLine())
            if (child.readLine().trimmed() == "ready")
                ready = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    return ready;
}

void BM_StartupWithForeignApparatus(benchmark::State &state) {
    const auto folder = movieFolder(true);
    double copy = 0, frame = 0, bare = 0, memory = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto values =
            runChild(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--program"), QStringLiteral("0.1")}, folder->path());
        const double bareMs = bareStartupMs();
        if (!values.contains("frame") || bareMs <= 0) {
            state.SkipWithError("a child did not report");
            return;
        }
        state.SetIterationTime(values["frame"] / 1000);
        copy += values["copy"];
        frame += values["frame"];
        bare += bareMs;
        memory = std::max(memory, values["memory"]);
        ++runs;
    }
    state.counters["first_copy_ms"] = copy / runs;
    state.counters["first_frame_ms"] = frame / runs;
    state.counters["bare_window_ms"] = bare / runs;
    state.counters["copy_ratio_to_bare"] = copy / bare;
    state.counters["frame_ratio_to_bare"] = frame / bare;
    state.counters["memory_all_MB"] = memory;
}
BENCHMARK(BM_StartupWithForeignApparatus)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_CpuAtRest(benchmark::State &state) {
    const bool foreign = state.range(0) != 0;
    const auto folder = movieFolder(foreign);
    double share = 0, memory = 0, processes = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto values =
            runChild(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--program"), QStringLiteral("10")}, folder->path());
        if (!values.contains("cpu")) {
            state.SkipWithError("the child did not report");
            return;
        }
        share += values["cpu"];
        memory = std::max(memory, values["memory"]);
        processes = values["processes"];
        ++runs;
    }
    state.counters["cpu_share_percent"] = share / runs * 100;
    state.counters["memory_all_MB"] = memory;
    state.counters["movie_processes"] = processes;
}
BENCHMARK(BM_CpuAtRest)
    ->ArgName("foreign")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

// One tick's read and write, with the apparatus movie from elsewhere in a movie process
// (1) or the same movie in the program's process (0).
void BM_TickReadAndWrite(benchmark::State &state) {
    const auto folder = movieFolder(true);
    std::unique_ptr<movie_host::MovieControl> control;
    if (state.range(0) != 0)
        control = std::make_unique<movie_host::ProcessMovieControl>();
    else
        control = std::make_unique<movie_host::QmlMovieControl>();
    control->resize(600, 300);
    control->show();
    control->setMovie(folder->filePath(QStringLiteral("kestrane_decerebre.qml")));
    control->Play();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        benchmark::DoNotOptimize(control->GetVariable(QStringLiteral("etirement")));
        control->SetVariable(QStringLiteral("tension"), QStringLiteral("12,5 N"));
    }
}
BENCHMARK(BM_TickReadAndWrite)
    ->ArgName("across_processes")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    if (argc > 2 && std::strcmp(argv[1], "--program") == 0)
        return childProgram(argc, argv, std::atof(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication application(argc, argv);
    app::prepareApplication(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
