#pragma once
// The kept recording: each tick plotted while a recording runs, in a ring of fixed size
// (one hour of ticks; the oldest go first beyond that), and which of them belong to the
// sweep now on the screens.
//
// The main window feeds it: `restart` at every reset (the next plotted tick begins a new
// recording; until then the last one stays readable, for instance to export it after a
// stop), `screensCleared` at every clearing of the screens (the next plotted tick begins a
// new sweep), and `add` at every plotted tick.

#include "recording/sample.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace recording {

// What the main window knows of a plotted tick.
struct TickInput {
    uint64_t clock = 0; // the window's count of model ticks, ever increasing
    int32_t column = 0; // x of the tick's points
    bool drawn = false; // the tick drew its segments (it did not only place its points)
    int32_t Etirement = 0;
    double Tension = 0.0;
    int32_t NombreImpulsions = 0;
    std::span<const int32_t> spikeColumns; // the spike columns the tick drew, left to right
    int32_t Preparation = 0;
    model::Electrode fibre = model::Electrode::II;
    int32_t PasTemporel = 8;
    bool legHeld = false;
};

class Recording {
public:
    // One hour of 100 ms ticks.
    static constexpr std::size_t Capacity = 36'000;
    // The most memory the samples take.
    static constexpr std::size_t MaxBytes = Capacity * sizeof(Sample);

    // A reset at window tick `clock`: the next plotted tick begins a new recording, whose
    // time counts from `clock`.
    void restart(uint64_t clock);
    // A clearing of the screens: the next plotted tick begins a new sweep.
    void screensCleared();
    // A plotted tick.
    void add(const TickInput &tick);

    // The samples kept, oldest first.
    std::size_t size() const { return samples_.size(); }
    bool empty() const { return samples_.empty(); }
    const Sample &at(std::size_t i) const;
    // Samples of this recording dropped to keep within Capacity.
    uint64_t dropped() const { return total_ - samples_.size(); }

    // The samples of the sweep on the screens, left to right (empty after a clearing).
    std::vector<Sample> currentSweep() const;

private:
    std::vector<Sample> samples_; // a ring once it holds Capacity samples
    std::size_t oldest_ = 0;      // index of the oldest sample in the ring
    uint64_t total_ = 0;          // samples added to this recording
    uint64_t sweepBegin_ = 0;     // number (in total_) of the first sample of the current sweep
    bool newSweep_ = true;
    bool newRecording_ = true;
    uint64_t startClock_ = 0;
    int32_t lastSpikeColumn_ = -1; // the previous tick's spike at its own column, or −1
};

} // namespace recording
