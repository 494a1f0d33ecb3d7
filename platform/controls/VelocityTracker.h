#pragma once
// The speed of a drag at its release: the scroll container records its position at every move
// and at the release, and the throw goes on at the average speed of the last WINDOW_MS. A
// finger that rests before letting go has little speed left, so the list does not fly off.

#include "platform/gpu/Geometry.h"

#include <array>
#include <cstddef>

namespace controls {

class VelocityTracker {
public:
    static constexpr double WINDOW_MS = 100;

    void reset() { _count = 0; }
    void add(double timeMs, gpu::Point position);
    // Units per second; none before two samples, or when no time passed.
    gpu::Point velocity() const;

private:
    struct Sample {
        double timeMs = 0;
        gpu::Point position;
    };
    const Sample& fromNewest(size_t age) const {
        return _samples[(_count - 1 - age) % _samples.size()];
    }

    std::array<Sample, 16> _samples{};
    size_t _count = 0;
};

} // namespace controls
