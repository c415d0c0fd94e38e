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
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <utility>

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

// Calls `seen` at the first paint of the widget named `name`.
class FirstPaint : public QObject {
public:
    FirstPaint(QString name, std::function<void()> seen)
        : name_(std::move(name)), seen_(std::move(seen)) {}
    bool eventFilter(QObject *object, QEvent *event) override {
        if (seen_ && event->type() == QEvent::Paint && object->objectName() == name_)
            std::exchange(seen_, nullptr)();
        return false;
    }

private:
    QString name_;
    std::function<void()> seen_;
};

void say(const char *line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The program as start-up makes it; says "copy" at the first copy of the screens (the
// client area's first paint), "frame" at the apparatus's first frame when it plays in a
// movie process (the parent times both), "memory MB" once the movies play, then
// "cpu SHARE" over restSeconds at rest, and ends.
int childProgram(int argc, char **argv, double restSeconds) {
    QApplication application(argc, argv);
    app::prepareApplication(application);
    FirstPaint firstCopy(QStringLiteral("ClientArea"), [] { say("copy"); });
    application.installEventFilter(&firstCopy);
    auto *main = new TFormKestrane(FormKestrane);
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
            say("frame");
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

// Runs a child and returns its "name value" lines, and for a line of one word the time it
// came, in ms from the child's start.
QMap<QByteArray, double> runChild(const QString &program, const QStringList &arguments,
                                  const QString &folder) {
    QProcess child;
    child.setProcessEnvironment(offscreen());
    child.setWorkingDirectory(folder);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    QMap<QByteArray, double> values;
    QDeadlineTimer deadline(120000);
    while (child.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        child.waitForReadyRead(int(deadline.remainingTime()));
        while (child.canReadLine()) {
            const QList<QByteArray> parts = child.readLine().trimmed().split(' ');
            if (parts.size() == 2)
                values[parts[0]] = parts[1].toDouble();
            else if (parts.size() == 1 && !parts[0].isEmpty())
                values[parts[0]] = clock.nsecsElapsed() / 1e6;
        }
    }
    if (child.state() != QProcess::NotRunning)
        child.kill();
    child.waitForFinished(10000);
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

// Start-up with the program's own movies (foreign:0) or with an edited apparatus movie,
// which plays in a movie process (foreign:1).
void BM_Startup(benchmark::State &state) {
    const bool foreign = state.range(0) != 0;
    const auto folder = movieFolder(foreign);
    double copy = 0, frame = 0, bare = 0, memory = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto values =
            runChild(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--program"), QStringLiteral("0.1")}, folder->path());
        const double bareMs = bareStartupMs();
        if ((foreign && !values.contains("frame")) || !values.contains("copy") || bareMs <= 0) {
            state.SkipWithError("a child did not report");
            return;
        }
        state.SetIterationTime(values["copy"] / 1000);
        copy += values["copy"];
        frame += values.value("frame");
        bare += bareMs;
        memory = std::max(memory, values["memory"]);
        ++runs;
    }
    state.counters["first_copy_ms"] = copy / runs;
    state.counters["bare_window_ms"] = bare / runs;
    state.counters["copy_ratio_to_bare"] = copy / bare;
    if (foreign) {
        state.counters["first_frame_ms"] = frame / runs;
        state.counters["frame_ratio_to_bare"] = frame / bare;
    }
    state.counters["memory_all_MB"] = memory;
}
BENCHMARK(BM_Startup)
    ->ArgName("foreign")
    ->Arg(0)
    ->Arg(1)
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

// One tick's read of "etirement" and write of "tension", with the apparatus movie in the
// program's process or, edited, in a movie process:
// - in_process: the program's own movie;
// - at_rest: the same tension at every tick, the events of the program handled between
//   ticks as the timer's wait lets them be;
// - moving: as during a ramp, the stretch changes between two ticks and the tension at every
//   tick (the stretch is written from here, which takes the movie process one more request
//   than a change of its own);
// - back_to_back: ticks with no wait between them, each with a new tension: every read has
//   to ask the movie process, which is still handling the write before it.
enum class Tick { InProcess, AtRest, Moving, BackToBack };

void BM_TickReadAndWrite(benchmark::State &state) {
    const auto kind = Tick(state.range(0));
    const auto folder = movieFolder(true);
    std::unique_ptr<movie_host::MovieControl> control;
    movie_host::ProcessMovieControl *process = nullptr;
    if (kind == Tick::InProcess) {
        control = std::make_unique<movie_host::QmlMovieControl>();
    } else {
        auto confined = std::make_unique<movie_host::ProcessMovieControl>();
        process = confined.get();
        control = std::move(confined);
    }
    control->resize(600, 300);
    control->show();
    control->setMovie(folder->filePath(QStringLiteral("kestrane_decerebre.qml")));
    control->Play();
    benchmark::DoNotOptimize(control->GetVariable(QStringLiteral("etirement")));
    // Between two ticks: the program's event loop, until the movie process has caught up.
    auto betweenTicks = [&] {
        QElapsedTimer waited;
        waited.start();
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        while (process && !process->upToDate() && waited.elapsed() < 100);
    };
    long tick = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(control->GetVariable(QStringLiteral("etirement")));
        const bool changing = kind == Tick::Moving || kind == Tick::BackToBack;
        control->SetVariable(QStringLiteral("tension"),
                             changing ? QStringLiteral("%1,5 N").arg(8 + tick % 20)
                                      : QStringLiteral("12,5 N"));
        ++tick;
        if (kind == Tick::BackToBack)
            continue;
        state.PauseTiming();
        if (kind == Tick::Moving)
            control->SetVariable(QStringLiteral("etirement"), QString::number(tick % 16));
        betweenTicks();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TickReadAndWrite)
    ->ArgName("tick")
    ->Arg(int(Tick::InProcess))
    ->Arg(int(Tick::AtRest))
    ->Arg(int(Tick::Moving))
    ->Arg(int(Tick::BackToBack))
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
