#include "recording/recording.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace recording {

void Recording::restart(uint64_t clock) {
    newRecording_ = true;
    newSweep_ = true;
    startClock_ = clock;
}

void Recording::screensCleared() {
    newSweep_ = true;
}

void Recording::add(const TickInput &tick) {
    if (newRecording_) {
        samples_.clear(); // its memory stays for the next one
        oldest_ = 0;
        total_ = 0;
        newRecording_ = false;
    }
    if (newSweep_) {
        sweepBegin_ = total_;
        lastSpikeColumn_ = -1;
        newSweep_ = false;
    }

    // A tick examines the columns from the previous tick's x to its own: the previous x was
    // already counted when the previous tick put a spike there.
    int32_t impulses = 0;
    int32_t spikeAtOwnColumn = -1;
    if (tick.drawn) {
        for (const int32_t column : tick.spikeColumns) {
            if (column != lastSpikeColumn_)
                ++impulses;
            if (column == tick.column)
                spikeAtOwnColumn = column;
        }
    }
    lastSpikeColumn_ = spikeAtOwnColumn;

    Sample s;
    const uint64_t elapsed = tick.clock >= startClock_ ? tick.clock - startClock_ : 0;
    s.tick = static_cast<int32_t>(std::min<uint64_t>(elapsed, INT32_MAX));
    s.column = static_cast<int16_t>(std::clamp<int32_t>(tick.column, INT16_MIN, INT16_MAX));
    s.Etirement = tick.Etirement;
    s.Tension = tick.Tension;
    s.NombreImpulsions = tick.NombreImpulsions;
    s.impulses = static_cast<int16_t>(std::min<int32_t>(impulses, INT16_MAX));
    s.Preparation = static_cast<int8_t>(tick.Preparation);
    s.fibre = tick.fibre;
    s.PasTemporel = static_cast<int8_t>(tick.PasTemporel);
    s.legHeld = tick.legHeld;

    if (samples_.size() < Capacity) {
        if (samples_.capacity() == 0)
            samples_.reserve(Capacity);
        samples_.push_back(s);
    } else {
        samples_[oldest_] = s;
        oldest_ = (oldest_ + 1) % Capacity;
    }
    ++total_;
}

const Sample &Recording::at(std::size_t i) const {
    if (i >= samples_.size())
        throw std::out_of_range("recording::Recording::at");
    return samples_[(oldest_ + i) % samples_.size()];
}

std::vector<Sample> Recording::currentSweep() const {
    std::vector<Sample> sweep;
    if (newSweep_ || newRecording_)
        return sweep;
    const uint64_t first = std::max(sweepBegin_, dropped());
    sweep.reserve(static_cast<std::size_t>(total_ - first));
    for (uint64_t n = first; n < total_; ++n)
        sweep.push_back(at(static_cast<std::size_t>(n - dropped())));
    return sweep;
}

} // namespace recording
