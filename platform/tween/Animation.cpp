/*
 * Keeps the time state of one animation. stepTo() works out the move to a raw local time, and
 * apply() then records it as the played time; nullopt means there is no move to apply.
 */
#include "platform/tween/Animation.h"

#include <algorithm>
#include <cmath>

namespace tween {

namespace {

double cleanSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

} // namespace

Animation::Animation(Tweens* engine, double delay) : _engine(engine), _delay(cleanSeconds(delay)) {
    _rawTime = -_delay;
}

void Animation::place(TimelineNode* parent, double anchor) {
    _parent = parent;
    _anchor = anchor;
}

void Animation::setPlayback(bool isPaused, bool isReversed) {
    _isPaused = isPaused;
    _isReversed = isReversed;
}

double Animation::localTimeAt(double parentTime) const {
    return _isReversed ? _anchor - parentTime : parentTime - _anchor;
}

// Solves localTimeAt() for the anchor. With a raw time of 2 at parent time 10, forward gives 8 and
// reversed 12; at parent time 11 the local time is then 3 or 1.
void Animation::anchorAt(double parentTime) {
    _anchor = _isReversed ? parentTime + _rawTime : parentTime - _rawTime;
}

std::optional<Animation::Step> Animation::stepTo(double raw) {
    const double total = totalDuration();
    if (std::abs(raw) < TIME_EPSILON) {
        raw = 0.0;
    } else if (std::isfinite(total) && std::abs(raw - total) < TIME_EPSILON) {
        raw = total;
    }
    // Recorded even when no step results, so the wait through the delay is tracked.
    _rawTime = std::clamp(raw, -_delay, total);

    // Before the start counts as minus infinity, not 0, so a first arrival at 0 is a forward step.
    const double previous = _isBefore ? BEFORE_START : _time;
    if (raw == previous) {
        return std::nullopt;
    }
    const bool isForward = raw > previous;
    // Arriving at 0 going backward is a return to before the start, so the next forward pass
    // starts it again; arriving at 0 going forward is its start.
    const bool isBefore = isForward ? raw < 0.0 : raw <= 0.0;
    const double time = std::clamp(raw, 0.0, total);
    if (isBefore == _isBefore && time == _time) {
        return std::nullopt;
    }
    return Step{time, isBefore, isForward};
}

unsigned Animation::apply(const Step& step) {
    _time = step.time;
    _isBefore = step.isBefore;
    const bool isAtEnd = step.isForward ? step.time >= totalDuration() : step.isBefore;
    if (isAtEnd) {
        _isActive = false;
    }
    return ++_renderSerial;
}

} // namespace tween
