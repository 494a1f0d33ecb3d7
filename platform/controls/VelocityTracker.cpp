#include "platform/controls/VelocityTracker.h"

#include <algorithm>

namespace controls {

void VelocityTracker::add(double timeMs, gpu::Point position) {
    _samples[_count % _samples.size()] = {timeMs, position};
    ++_count;
}

gpu::Point VelocityTracker::velocity() const {
    const size_t held = std::min(_count, _samples.size());
    if (held < 2) {
        return {};
    }
    const Sample& newest = fromNewest(0);
    // The oldest sample inside the window, or the one just before the newest when the finger
    // rested longer than the window.
    size_t age = 1;
    while (age + 1 < held && newest.timeMs - fromNewest(age + 1).timeMs <= WINDOW_MS) {
        ++age;
    }
    const Sample& oldest = fromNewest(age);
    const double seconds = (newest.timeMs - oldest.timeMs) / 1000.0;
    if (seconds <= 0) {
        return {};
    }
    return {(newest.position.x - oldest.position.x) / seconds,
            (newest.position.y - oldest.position.y) / seconds};
}

} // namespace controls
