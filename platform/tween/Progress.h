#pragma once
// From a tween's local time to its linear progress through the current cycle, in [0, 1].
//
// The tween hands this progress to its ease and the eased value to its properties; keeping time
// apart from shape lets repeats and back-and-forth cycles be checked without a clock.

#include <cmath>
#include <limits>

namespace tween {

struct Cycle {
    double duration = 0.0; // seconds of one cycle
    int repeat = 0;        // extra cycles; negative for ever
    bool isYoyo = false;

    double total() const {
        if (repeat < 0) {
            return duration > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return duration * (repeat + 1);
    }
};

// time is clamped to [0, total]; the end of the last cycle is progress 1 (or 0 when a yoyo's
// last cycle runs backwards).
inline double cycleProgress(double time, const Cycle& cycle) {
    if (!(cycle.duration > 0.0)) {
        return time >= 0.0 ? 1.0 : 0.0;
    }
    const double total = cycle.total();
    if (time <= 0.0) {
        return 0.0;
    }
    double index = 0.0;
    double within = 0.0;
    if (time >= total) {
        index = static_cast<double>(cycle.repeat);
        within = cycle.duration;
    } else {
        index = std::floor(time / cycle.duration);
        within = time - index * cycle.duration;
    }
    double progress = within / cycle.duration;
    if (cycle.isYoyo && std::fmod(index, 2.0) == 1.0) {
        progress = 1.0 - progress;
    }
    return progress;
}

} // namespace tween
