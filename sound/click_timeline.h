#pragma once
// The sound that waits to go to the sound device. A tick's sound goes after what is still
// waiting, but never more than `maxWait` samples later than now: when the device has
// fallen behind the timer, the new tick is laid over the tail of the old one (the two add
// up), so the delay between a tick and its first click stays bounded.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace sound {

class ClickTimeline {
public:
    explicit ClickTimeline(size_t maxWait) : maxWait_(maxWait) {}

    void add(const std::vector<int16_t> &tick);

    // The next n samples; silence where nothing waits.
    void take(int16_t *out, size_t n);

    size_t waiting() const { return samples_.size(); }
    void clear() { samples_.clear(); }

private:
    size_t maxWait_;
    std::deque<int16_t> samples_;
};

} // namespace sound
