#include "platform/gestures/Gesture.h"

#include "platform/gestures/GestureManager.h"

namespace gestures {

Gesture::Gesture(GestureManager& manager, std::unique_ptr<IDisplayListAdapter> target)
    : _manager(&manager), _target(std::move(target)) {
    _manager->add(*this);
}

Gesture::~Gesture() {
    if (_manager != nullptr) {
        _manager->remove(*this);
    }
}

void Gesture::setEnabled(bool v) {
    _enabled = v;
    if (!v) {
        _isTracking = false;
    }
}

void Gesture::recognize(Point stagePoint) {
    _isTracking = false;
    _location = stagePoint;
    // A listener may let go of the target, and with it of the gesture that it owns.
    const std::shared_ptr<const void> held = _target->hold();
    _onRecognized.dispatch(*this);
}

bool Gesture::keepsTouch() {
    if (_isTracking && (!_target->isAlive() || _target->isTouchIntercepted())) {
        _isTracking = false;
    }
    return _isTracking;
}

void Gesture::begin(const TouchSample& sample) {
    if (!_target->isAlive()) {
        return;
    }
    _isTracking = true;
    touchBegan(sample);
}

void Gesture::move(const TouchSample& sample) {
    if (keepsTouch()) {
        touchMoved(sample);
    }
}

void Gesture::end(const TouchSample& sample, const IDisplayListAdapter* releaseHit) {
    if (!keepsTouch()) {
        return;
    }
    // Cleared first: a listener of the recognition may destroy the gesture.
    _isTracking = false;
    touchEnded(sample, releaseHit != nullptr && _target->contains(*releaseHit));
}

} // namespace gestures
