#pragma once
// A display object that may take a touch for itself once it knows what the touch is: a scroll
// container that starts to drag, or that is stopped in its throw by the press. From then until
// the touch ends, the gestures of objects inside it (an item's tap) fail, so a drag through a
// list never triggers the item it began on.
//
// Display-list adapters find interceptors among a target's ancestors; the interceptor says
// whether it holds the present touch.

namespace gestures {

class ITouchInterceptor {
public:
    virtual ~ITouchInterceptor() = default;

    // Whether the object has taken the present touch (or the last one, until the next begins).
    virtual bool interceptsTouch() const = 0;
};

} // namespace gestures
