// The recording's costs on a 1920 × 1080 screen, each set beside a plain memcpy of the same
// three screens' pixels measured in the same run:
// - one recorded tick: the model step, the sweep step, and the copy of the three pictures
//   onto a window-sized picture (standing in for the copy to the window);
// - one clearing of the screens, with its copy.
// Counters: memcpy_us is the memcpy's time, ratio the operation's time over it.
#include "display/display.h"
#include "model/state.h"
#include "model/step.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ScreenWidth = 1920;
constexpr int ClientWidth = 1920;
constexpr int ClientHeight = 1050;

// The screens as the main window lays them out: width (2 × SW) div 3 − 2, heights CH div 6
// for stretch and tension, the rest above them for the nerve screen.
struct Layout {
    QRect E, T, N;
};

Layout layout() {
    const int width = (2 * ScreenWidth) / 3 - 2;
    const int panelTop = ClientHeight - ClientHeight / 2;
    const int height = ClientHeight / 6;
    const QRect e(1, panelTop - height - 1, width, height);
    const QRect t(1, e.top() - height - 1, width, height);
    const QRect n(1, 1, width, t.top() - 2);
    return {e, t, n};
}

struct Bench {
    Layout places = layout();
    display::Screens screens;
    display::SweepState sweep;
    QImage window{ClientWidth, ClientHeight, QImage::Format_RGB32};
    std::vector<uchar> copyTarget;

    Bench() {
        window.fill(Qt::gray);
        sweep.PasTemporel = 8;
        sweep.Enregistrement = true;
        clear();
        copyTarget.resize(screenBytes());
    }

    std::size_t screenBytes() const {
        return static_cast<std::size_t>(screens.E.image().sizeInBytes() +
                                        screens.T.image().sizeInBytes() +
                                        screens.N.image().sizeInBytes());
    }

    void clear() {
        display::clearScreens(screens, sweep, places.E.size(), places.T.size(), places.N.size(),
                              display::Scheme::Black, model::Electrode::II, 8, 11);
    }

    void copyToWindow() {
        QPainter painter(&window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(places.E.topLeft(), screens.E.image());
        painter.drawImage(places.T.topLeft(), screens.T.image());
        painter.drawImage(places.N.topLeft(), screens.N.image());
    }

    // The same pixels, copied plainly.
    double memcpySeconds() {
        const auto start = Clock::now();
        uchar *to = copyTarget.data();
        for (const toolkit::Picture *p : {&screens.E, &screens.T, &screens.N}) {
            const auto bytes = static_cast<std::size_t>(p->image().sizeInBytes());
            std::memcpy(to, p->image().constBits(), bytes);
            to += bytes;
        }
        benchmark::DoNotOptimize(copyTarget.data());
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

void report(benchmark::State &state, double opSeconds, double memcpySeconds) {
    const auto n = static_cast<double>(state.iterations());
    state.counters["memcpy_us"] = memcpySeconds / n * 1e6;
    state.counters["ratio"] = opSeconds / memcpySeconds;
}

void BM_RecordedTick(benchmark::State &state) {
    Bench b;
    model::ModelState model;
    model.Preparation = 1;
    model::resetModel(model);
    // Stretch rising, held and released, over and over.
    std::vector<std::string> stretches;
    for (int e = 0; e <= 10; ++e)
        stretches.push_back(std::to_string(e));
    for (int i = 0; i < 8; ++i)
        stretches.push_back("10");
    for (int e = 10; e >= 0; e -= 2)
        stretches.push_back(std::to_string(e));

    std::size_t i = 0;
    double opSeconds = 0.0;
    double memcpySeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const model::TickResult r = model::step(model, stretches[i++ % stretches.size()],
                                                b.sweep.DernierY, model::Electrode::II);
        display::sweepStep(
            b.screens, b.sweep, model.Etirement, model.Tension, r.NombreImpulsions,
            [&] {
                b.clear();
                b.copyToWindow();
            },
            [](int32_t count) { benchmark::DoNotOptimize(count); });
        b.copyToWindow();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        opSeconds += seconds;
        memcpySeconds += b.memcpySeconds();
    }
    report(state, opSeconds, memcpySeconds);
}
BENCHMARK(BM_RecordedTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Clearing(benchmark::State &state) {
    Bench b;
    double opSeconds = 0.0;
    double memcpySeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        b.clear();
        b.copyToWindow();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        opSeconds += seconds;
        memcpySeconds += b.memcpySeconds();
    }
    report(state, opSeconds, memcpySeconds);
}
BENCHMARK(BM_Clearing)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
