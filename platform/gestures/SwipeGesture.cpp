/*
 * Judges a stroke by comparing the current sample with the press stored in _start. Moves and the
 * release go through the same check(), which fails the gesture, recognises it, or leaves it
 * undecided for a later sample. Only the straight line from the press counts, not the path taken.
 */
#include "platform/gestures/SwipeGesture.h"

#include <cmath>

namespace gestures {

SwipeGesture::SwipeGesture(GestureManager& manager, std::unique_ptr<IDisplayListAdapter> target)
    : Gesture(manager, std::move(target)) {}

void SwipeGesture::touchEnded(const TouchSample& sample, bool /*isOnTarget*/) {
    // A swipe may leave its target; only the stroke counts.
    check(sample);
}

void SwipeGesture::check(const TouchSample& sample) {
    const double elapsed = sample.timeMs - _start.timeMs;
    if (elapsed > _maxDurationMs) {
        fail();
        return;
    }
    const Point offset{sample.stagePoint.x - _start.stagePoint.x,
                       sample.stagePoint.y - _start.stagePoint.y};
    // An exact diagonal counts as horizontal.
    const bool isHorizontal = std::abs(offset.x) >= std::abs(offset.y);
    const double along = isHorizontal ? std::abs(offset.x) : std::abs(offset.y);
    const double across = isHorizontal ? std::abs(offset.y) : std::abs(offset.x);
    // A stroke within one frame has no measurable duration: it counts as fast enough.
    const bool isFastEnough = elapsed <= 0 || along / elapsed >= _minVelocity;
    // Too short or too slow is not yet a failure, as later samples may still qualify. With the
    // defaults, 60 units in 100 ms waits, while 120 units in 100 ms (1.2 per ms) passes.
    if (along < _minOffset || !isFastEnough) {
        return;
    }
    // With 120 units along, 60 across is still accepted and 61 fails.
    if (across > along / 2) {
        fail();
        return;
    }
    const SwipeDirection direction =
        isHorizontal ? (offset.x < 0 ? SwipeDirection::Left : SwipeDirection::Right)
                     : (offset.y < 0 ? SwipeDirection::Up : SwipeDirection::Down);
    if ((_directions & unsigned(direction)) == 0) {
        fail();
        return;
    }
    // Stored before recognize(), so direction() and offset() already describe this swipe when it
    // runs.
    _direction = direction;
    _offset = offset;
    recognize(sample.stagePoint);
}

} // namespace gestures
