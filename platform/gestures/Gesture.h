#pragma once
// The base of the gestures: a discrete recogniser attached to one target display object, of
// either layer. The GestureManager hands it the touches that begin inside its target; the
// subclass watches them and calls `recognize` (which dispatches onRecognized once) or `fail`.
//
// A disabled gesture recognises nothing: it takes no new touch, and disabling it during a touch
// drops that touch. When an object on the way up from the target takes the touch for itself (a
// scroll container that starts to drag, see ITouchInterceptor), the gesture fails for the rest
// of that touch.

#include "platform/gestures/IDisplayListAdapter.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace gestures {

class GestureManager;

// One sample of the touch: where the pointer is, in stage units, and when, in clock milliseconds.
struct TouchSample {
    Point stagePoint;
    double timeMs = 0;
};

class Gesture {
public:
    Gesture(GestureManager& manager, std::unique_ptr<IDisplayListAdapter> target);
    virtual ~Gesture();
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;

    bool enabled() const { return _enabled; }
    void setEnabled(bool v);
    const IDisplayListAdapter& target() const { return *_target; }
    // Where the touch was when the gesture was last recognised, in stage units.
    Point location() const { return _location; }
    bool isTracking() const { return _isTracking; }

    signals::Signal<Gesture&>& onRecognized() { return _onRecognized; }

protected:
    virtual void touchBegan(const TouchSample& sample) = 0;
    virtual void touchMoved(const TouchSample& sample) = 0;
    // `isOnTarget`: whether the release hit the target (or something inside it).
    virtual void touchEnded(const TouchSample& sample, bool isOnTarget) = 0;

    // Stops tracking and dispatches onRecognized.
    void recognize(Point stagePoint);
    // Stops tracking until the next touch.
    void fail() { _isTracking = false; }

private:
    friend class GestureManager;
    void begin(const TouchSample& sample);
    void move(const TouchSample& sample);
    void end(const TouchSample& sample, const IDisplayListAdapter* releaseHit);
    void cancel() { _isTracking = false; }
    void forgetManager() { _manager = nullptr; }
    // False (and tracking stops) when the touch was taken away from the gesture.
    bool keepsTouch();

    GestureManager* _manager;
    std::unique_ptr<IDisplayListAdapter> _target;
    bool _enabled = true;
    bool _isTracking = false;
    Point _location;
    signals::Signal<Gesture&> _onRecognized;
};

} // namespace gestures
