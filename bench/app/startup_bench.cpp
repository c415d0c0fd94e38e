// Start-up: the time from starting the process to the first copy of the screens onto the
// window, and the peak resident memory once the program's own movies play, beside a bare
// Qt Widgets window holding one QQuickWidget, measured in the same run.
//
// Each iteration starts this program twice as a child: once as the real start-up, once as
// the bare window. Children run offscreen with the software Qt Quick renderer.
#include "app/startup.h"
#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "bench/support/first_paint.h"
#include "main_window/ukestrane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// Peak resident set size of this process, in kB.
long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Says "ready" at the first copy, then, once the movies had a second to load and play,
// the peak memory, and ends.
void reportAndQuit(QApplication &application) {
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer::singleShot(1500, &application, [&] {
        std::printf("peak %ld\n", peakResidentKb());
        std::fflush(stdout);
        application.quit();
    });
}

int childProgram(int argc, char **argv) {
    QApplication application(argc, argv);
    app::prepareApplication(application);
    // The first copy of the screens comes within the main window's creation, at its
    // activation: it is the client area's first paint, seen here as it happens.
    bench::FirstPaint firstCopy(QStringLiteral("ClientArea"), [&] { reportAndQuit(application); });
    application.installEventFilter(&firstCopy);
    new TFormKestrane(FormKestrane);
    new TFormRalouve(FormRalouve);
    new TFormPresentationXP(FormPresentationXP, qmlMovieFactory());
    new TFormSchema(FormSchema, qmlMovieFactory());
    return application.exec();
}

int childBare(int argc, char **argv) {
    QApplication application(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QWidget window;
    auto *quick = new QQuickWidget(&window);
    quick->setResizeMode(QQuickWidget::SizeRootObjectToView);
    QTemporaryDir folder;
    QFile movie(folder.filePath(QStringLiteral("bare.qml")));
    if (!movie.open(QIODevice::WriteOnly))
        return 1;
    movie.write("import QtQuick\nRectangle { color: \"black\" }\n");
    movie.close();
    quick->setSource(QUrl::fromLocalFile(movie.fileName()));
    quick->setGeometry(0, 0, 400, 300);
    bool first = true;
    QObject::connect(quick->quickWindow(), &QQuickWindow::afterRendering, &application, [&] {
        if (std::exchange(first, false))
            reportAndQuit(application);
    });
    window.showMaximized();
    return application.exec();
}

struct ChildRun {
    double seconds = 0;
    double peakMb = 0;
    bool ok = false;
};

ChildRun runChild(const char *mode) {
    ChildRun result;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(QStringLiteral(KESTRANE_MOVIES));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    while (child.waitForReadyRead(20000)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line == "ready")
                result.seconds = clock.nsecsElapsed() / 1e9;
            else if (line.startsWith("peak "))
                result.peakMb = line.mid(5).toDouble() / 1024.0, result.ok = true;
        }
        if (result.ok)
            break;
    }
    child.waitForFinished(10000);
    return result;
}

void BM_StartupToFirstCopy(benchmark::State &state) {
    double programSeconds = 0, bareSeconds = 0, programPeak = 0, barePeak = 0;
    int runs = 0;
    for (auto _ : state) {
        const ChildRun program = runChild("--program");
        const ChildRun bare = runChild("--bare");
        if (!program.ok || !bare.ok) {
            state.SkipWithError("a child did not report");
            return;
        }
        state.SetIterationTime(program.seconds);
        programSeconds += program.seconds;
        bareSeconds += bare.seconds;
        programPeak = std::max(programPeak, program.peakMb);
        barePeak = std::max(barePeak, bare.peakMb);
        ++runs;
    }
    state.counters["bare_window_ms"] = bareSeconds / runs * 1000;
    state.counters["peak_MB"] = programPeak;
    state.counters["bare_peak_MB"] = barePeak;
    state.counters["ratio_to_bare"] = programSeconds / bareSeconds;
}

BENCHMARK(BM_StartupToFirstCopy)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return childProgram(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return childBare(argc, argv);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
