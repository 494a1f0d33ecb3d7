#pragma once
// A swipe: a quick, straight stroke along one axis. It is recognised during the touch (or at its
// release) as soon as the stroke has gone `minOffset` along its main axis at an average speed of
// at least `minVelocity`, within `maxDurationMs` of the press, mostly along that axis (the other
// axis at most half as far) and in one of the allowed directions. A stroke in a direction that is
// not allowed fails.

#include "platform/gestures/Gesture.h"

#include <cstdint>

namespace gestures {

enum class SwipeDirection : uint8_t { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };

// Sets of directions, for `setDirections`.
inline constexpr unsigned SWIPE_HORIZONTAL = 1u | 2u;
inline constexpr unsigned SWIPE_VERTICAL = 4u | 8u;
inline constexpr unsigned SWIPE_ANY = SWIPE_HORIZONTAL | SWIPE_VERTICAL;

class SwipeGesture : public Gesture {
public:
    // Stage units, stage units per millisecond, clock milliseconds.
    static constexpr double DEFAULT_MIN_OFFSET = 100;
    static constexpr double DEFAULT_MIN_VELOCITY = 0.8;
    static constexpr double DEFAULT_MAX_DURATION_MS = 500;

    SwipeGesture(GestureManager& manager, std::unique_ptr<IDisplayListAdapter> target);

    unsigned directions() const { return _directions; }
    void setDirections(unsigned mask) { _directions = mask; }
    double minOffset() const { return _minOffset; }
    void setMinOffset(double v) { _minOffset = v; }
    double minVelocity() const { return _minVelocity; }
    void setMinVelocity(double v) { _minVelocity = v; }
    double maxDurationMs() const { return _maxDurationMs; }
    void setMaxDurationMs(double v) { _maxDurationMs = v; }

    // The last recognised swipe: its direction and how far it had gone, in stage units.
    SwipeDirection direction() const { return _direction; }
    Point offset() const { return _offset; }

protected:
    void touchBegan(const TouchSample& sample) override { _start = sample; }
    void touchMoved(const TouchSample& sample) override { check(sample); }
    void touchEnded(const TouchSample& sample, bool isOnTarget) override;

private:
    void check(const TouchSample& sample);

    unsigned _directions = SWIPE_ANY;
    double _minOffset = DEFAULT_MIN_OFFSET;
    double _minVelocity = DEFAULT_MIN_VELOCITY;
    double _maxDurationMs = DEFAULT_MAX_DURATION_MS;
    TouchSample _start;
    SwipeDirection _direction = SwipeDirection::None;
    Point _offset;
};

} // namespace gestures
