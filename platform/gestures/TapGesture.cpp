/*
 * Measures each move and the release against the press stored in _start, and recognises the tap
 * only at the release.
 */
#include "platform/gestures/TapGesture.h"

#include <cmath>

namespace gestures {

TapGesture::TapGesture(GestureManager& manager, std::unique_ptr<IDisplayListAdapter> target)
    : Gesture(manager, std::move(target)) {}

// Both limits are inclusive: with the default slop, a shift of (12, 16) is exactly 20 units away
// and still a tap.
bool TapGesture::isStillATap(const TouchSample& sample) const {
    const double distance = std::hypot(sample.stagePoint.x - _start.stagePoint.x,
                                       sample.stagePoint.y - _start.stagePoint.y);
    return distance <= _slop && sample.timeMs - _start.timeMs <= _maxDurationMs;
}

void TapGesture::touchMoved(const TouchSample& sample) {
    if (!isStillATap(sample)) {
        fail();
    }
}

void TapGesture::touchEnded(const TouchSample& sample, bool isOnTarget) {
    // Time is checked again here because a motionless press may bring no move to check it.
    if (isOnTarget && isStillATap(sample)) {
        recognize(sample.stagePoint);
    }
}

} // namespace gestures
