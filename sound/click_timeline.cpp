/*
 * Each tick's samples are mixed into a queue that starts at most maxWait samples from its front,
 * and the device drains that queue from the front, with silence filling whatever is missing.
 */
#include "sound/click_timeline.h"

#include <algorithm>

namespace sound {

void ClickTimeline::add(const std::vector<int16_t> &tick) {
    // With 3 samples waiting and maxWait 2, the tick starts at index 2 and is summed over the last
    // waiting sample.
    const size_t start = std::min(samples_.size(), maxWait_);
    if (samples_.size() < start + tick.size())
        samples_.resize(start + tick.size(), 0);
    for (size_t i = 0; i < tick.size(); ++i) {
        const int sum = samples_[start + i] + tick[i];
        samples_[start + i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
    }
}

void ClickTimeline::take(int16_t *out, size_t n) {
    const size_t available = std::min(n, samples_.size());
    std::copy_n(samples_.begin(), available, out);
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(available));
    std::fill(out + available, out + n, int16_t{0});
}

} // namespace sound
