#pragma once
// How the gesture library sees one display object, whatever layer it lives on. A gesture is
// attached to one (its target), and the hit testers hand one back for the object under the
// pointer; the manager then asks each gesture's target whether the hit lies inside it.
//
// One template implements it for both display layers (DisplayListAdapter.h). Objects of
// different layers never contain each other.

#include "platform/native/Geometry.h"

#include <memory>

namespace gestures {

using Point = native::Point;

class IDisplayListAdapter {
public:
    virtual ~IDisplayListAdapter() = default;

    // False once the object is gone; a gesture whose target is gone recognises nothing.
    virtual bool isAlive() const = 0;
    // Whether `hit` is this object or lies inside it.
    virtual bool contains(const IDisplayListAdapter& hit) const = 0;
    // Whether the object or one of its ancestors has taken the present touch for itself
    // (see ITouchInterceptor); gestures on it then stop.
    virtual bool isTouchIntercepted() const = 0;
    // A stage point in the object's own coordinates.
    virtual Point globalToLocal(Point stagePoint) const = 0;
    // Keeps the object alive while a gesture's listeners run (they may drop the last other
    // owner of the object, which owns the gesture); null when there is nothing to hold.
    virtual std::shared_ptr<const void> hold() const = 0;
};

} // namespace gestures
