#include "model/step.h"
#include "model/tension_text.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <string_view>

namespace {

// One tick as the main window runs it: convert the stretch text, step the model, format
// the tension text. The stretch rises, is held and falls, with the leg held for a while.
void BM_ModelTick(benchmark::State &state) {
    constexpr std::array<std::string_view, 16> stretches = {"0", "2", "4", "6", "8", "8", "8", "8",
                                                            "8", "8", "8", "8", "6", "4", "2", "0"};
    model::ModelState s;
    s.Preparation = 1;
    model::resetModel(s);
    std::size_t i = 0;
    for (auto _ : state) {
        s.PatteEtiree = i % 16 >= 8 && i % 16 < 11;
        const model::TickResult r =
            model::step(s, stretches[i % stretches.size()], 57, model::Electrode::Motor);
        std::string text = model::tensionText(s.Tension, ",");
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(text);
        ++i;
    }
}
BENCHMARK(BM_ModelTick);

} // namespace

BENCHMARK_MAIN();
