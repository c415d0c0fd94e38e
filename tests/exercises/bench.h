#pragma once
// A recording made through the real model, as the program makes one: a start resets the
// model, every tick runs model::step with the stretch the apparatus shows, and the ramps
// move like the apparatus's ramp buttons (8 units in 0,4 s or in 4 s).

#include "exercises/recording.h"
#include "model/model.h"

#include <cmath>
#include <string>

namespace exercises_test {

class Bench {
public:
    explicit Bench(int32_t preparation = 1, model::Electrode fibre = model::Electrode::II)
        : fibre_(fibre) {
        state_.Preparation = preparation;
        start();
    }

    // A start (or a fibre choice): model reset, screens cleared.
    Bench &start() {
        model::resetModel(state_);
        DernierY_ = -1;
        newRun_ = true;
        return *this;
    }
    Bench &fibre(model::Electrode f) {
        fibre_ = f;
        return start();
    }
    Bench &hold(int ticks) {
        for (int i = 0; i < ticks; ++i)
            tick(stretch_);
        return *this;
    }
    // The slider: straight to a stretch, then held.
    Bench &at(int32_t units, int ticks) {
        stretch_ = units;
        return hold(ticks);
    }
    // A ramp button: `seconds` for 8 units, the stretch rounded at each tick.
    Bench &ramp(int32_t to, double seconds) {
        const double from = stretch_, perTick = 8.0 / seconds / 10.0;
        const int ticks = static_cast<int>(std::ceil(std::abs(to - from) / perTick));
        for (int k = 1; k <= ticks; ++k) {
            const double p = from + (to > from ? 1 : -1) * perTick * k;
            stretch_ = static_cast<int32_t>(
                std::lround(to > from ? std::min<double>(p, to) : std::max<double>(p, to)));
            tick(stretch_);
        }
        return *this;
    }
    Bench &fast(int32_t to) { return ramp(to, 0.4); }
    Bench &slow(int32_t to) { return ramp(to, 4.0); }
    Bench &leg(bool held) {
        model::applyApparatusCommand(state_, held ? "pattetiree" : "pattelachee");
        return *this;
    }

    exercises::Recording recording;

private:
    void tick(int32_t units) {
        const model::TickResult r = model::step(state_, std::to_string(units), DernierY_, fibre_);
        recording.push_back({state_.Preparation, fibre_, state_.Etirement, state_.Tension,
                             r.NombreImpulsions, state_.PatteEtiree, newRun_});
        newRun_ = false;
        DernierY_ = 50; // a point well inside the stretch screen
    }

    model::ModelState state_;
    model::Electrode fibre_;
    int32_t stretch_ = 0;
    int32_t DernierY_ = -1;
    bool newRun_ = true;
};

} // namespace exercises_test
