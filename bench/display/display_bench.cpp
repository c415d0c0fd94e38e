// The recording's costs on a 1920 × 1080 screen, each set beside a plain memcpy of the same
// three screens' pixels measured in the same run:
// - one recorded tick: the model step, the sweep step, and the copy of the three pictures
//   onto the window: a shown client area of the layout's client size (offscreen platform
//   unless QT_QPA_PLATFORM says otherwise), each picture at its screen's rectangle;
// - one clearing of the screens, with the same copy.
// Counters: memcpy_us is the memcpy's time, ratio the operation's time over it.
// - the recorded tick with the measures composed (two cursors, a kept trace), beside the
//   plain tick;
// - one hour of the kept recording: its memory and the time of a kept tick.
#include "display/display.h"
#include "model/state.h"
#include "model/step.h"
#include "recording/recording.h"
#include "toolkit/client_area.h"

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWindow>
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
    toolkit::ClientArea window;
    std::vector<uchar> copyTarget;

    Bench() {
        window.resize(ClientWidth, ClientHeight);
        window.show();
        for (int i = 0; i < 100 && !(window.windowHandle() && window.windowHandle()->isExposed());
             ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        sweep.PasTemporel = 8;
        sweep.Enregistrement = true;
        clear();
        copyToWindow();
        copyTarget.resize(screenBytes());
    }

    // Why the copies would not reach a window, or "" when they do.
    std::string notOnWindow() const {
        if (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
            return "the client area is not shown";
        if (window.kept().size() != QSize(ClientWidth, ClientHeight))
            return "the client area does not have the layout's client size";
        const QImage surface = window.screen()->grabWindow(window.winId()).toImage();
        if (surface.copy(places.N).convertToFormat(QImage::Format_RGB32) !=
            screens.N.image().convertToFormat(QImage::Format_RGB32))
            return "the nerve screen is not on the window's surface";
        return {};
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

    // As the main window's Tampon1Click does it.
    void copyToWindow() {
        const std::array<toolkit::PictureCopy, 3> copies{{
            {&screens.E.image(), places.E.topLeft()},
            {&screens.T.image(), places.T.topLeft()},
            {&screens.N.image(), places.N.topLeft()},
        }};
        window.copyPictures(copies);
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

// Times `operation` at each iteration, and beside it a memcpy of the same screens' pixels.
template <typename Operation>
void timeAgainstMemcpy(benchmark::State &state, Bench &b, Operation operation) {
    double opSeconds = 0.0;
    double memcpySeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        operation();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        opSeconds += seconds;
        memcpySeconds += b.memcpySeconds();
    }
    report(state, opSeconds, memcpySeconds);
}

void BM_RecordedTick(benchmark::State &state) {
    Bench b;
    if (const std::string why = b.notOnWindow(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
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
    timeAgainstMemcpy(state, b, [&] {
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
    });
}
BENCHMARK(BM_RecordedTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The recorded tick as above, measured beside the same tick with the measures composed over
// the screens at each copy: two cursors and a kept trace (a full sweep of a stretch ramp
// with a fast discharge). Counters: plain_us and measures_us, the mean of each, and
// extra_percent, what the measures add.
void BM_RecordedTickWithMeasures(benchmark::State &state) {
    Bench plain, measured;
    for (Bench *b : {&plain, &measured}) {
        if (const std::string why = b->notOnWindow(); !why.empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
    }
    // The kept sweep: one tick per column step across the whole screen.
    display::KeptTrace kept;
    for (int32_t k = 1; 8 + k * 8 <= measured.places.E.width(); ++k) {
        recording::Sample s;
        s.tick = k;
        s.column = 8 + 8 * k;
        s.Etirement = (k / 10) % 12;
        s.Tension = 8.0 + 0.75 * s.Etirement * s.Etirement;
        s.NombreImpulsions = 5 + 2 * s.Etirement;
        s.PasTemporel = 8;
        kept.samples.push_back(s);
    }
    kept.legend = QStringLiteral("Trace gardée : chat décérébré, fibre II, échelle normale");
    display::Overlay overlay;
    overlay.setKeptTrace(display::tracePixels(kept, 8, measured.places.E.size(),
                                              measured.places.T.size(), measured.places.N.size()),
                         kept.legend);
    overlay.setCursors(200, 640, display::Cursor::B);
    const display::ScreenPlaces places{measured.places.E, measured.places.T, measured.places.N};
    measured.window.setComposer(
        [&](QImage &area) { overlay.compose(area, places, display::Scheme::Black); });

    struct Run {
        model::ModelState model;
        std::size_t i = 0;
    } runs[2];
    for (Run &r : runs) {
        r.model.Preparation = 1;
        model::resetModel(r.model);
    }
    const std::vector<std::string> stretches = {"0",  "2",  "4", "6", "8", "10", "10",
                                                "10", "10", "8", "6", "4", "2",  "0"};
    auto tick = [&](Bench &b, Run &r) {
        const auto start = Clock::now();
        const model::TickResult t = model::step(r.model, stretches[r.i++ % stretches.size()],
                                                b.sweep.DernierY, model::Electrode::II);
        display::sweepStep(
            b.screens, b.sweep, r.model.Etirement, r.model.Tension, t.NombreImpulsions,
            [&] {
                b.clear();
                b.copyToWindow();
            },
            [](int32_t count) { benchmark::DoNotOptimize(count); });
        b.copyToWindow();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double plainSeconds = 0.0, measuresSeconds = 0.0;
    for (auto _ : state) {
        const double p = tick(plain, runs[0]);
        const double m = tick(measured, runs[1]);
        plainSeconds += p;
        measuresSeconds += m;
        state.SetIterationTime(m);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["plain_us"] = plainSeconds / n * 1e6;
    state.counters["measures_us"] = measuresSeconds / n * 1e6;
    state.counters["extra_percent"] = (measuresSeconds / plainSeconds - 1.0) * 100.0;
}
BENCHMARK(BM_RecordedTickWithMeasures)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One hour of recorded ticks kept (36,000): the time of one kept tick, and the memory the
// hour takes (bytes).
void BM_KeptRecordingOneHour(benchmark::State &state) {
    std::vector<int32_t> spikes{17, 20, 23};
    for (auto _ : state) {
        recording::Recording kept;
        kept.restart(0);
        for (uint64_t c = 1; c <= recording::Recording::Capacity; ++c) {
            recording::TickInput t;
            t.clock = c;
            t.column = int32_t(8 + 8 * (c % 150));
            t.drawn = true;
            t.Etirement = int32_t(c % 12);
            t.Tension = 8.0 + double(c % 40);
            t.NombreImpulsions = 21;
            t.spikeColumns = spikes;
            kept.add(t);
        }
        benchmark::DoNotOptimize(kept.size());
    }
    state.counters["bytes"] = double(recording::Recording::MaxBytes);
    state.counters["ticks"] = double(recording::Recording::Capacity);
    state.counters["ns_per_tick"] =
        benchmark::Counter(double(recording::Recording::Capacity) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeptRecordingOneHour)->Unit(benchmark::kMillisecond);

void BM_Clearing(benchmark::State &state) {
    Bench b;
    if (const std::string why = b.notOnWindow(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    timeAgainstMemcpy(state, b, [&] {
        b.clear();
        b.copyToWindow();
    });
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
