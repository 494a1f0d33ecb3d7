#pragma once
// The one-pointer input of the drawing surface, as a tool and the surface see it. A tool gets
// its input on first activation and listens to its three signals at the default priority; the
// surface listens to the same signals at the lowest priority, so for every event the tool acts
// first. The input turns pointer events on the surface's interaction pad into a stroke: a
// start, one update every display frame while the pointer is down, and an end.

#include "platform/native/DisplayObject.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <memory>

namespace sketchwell {

class IInputMethod {
public:
    virtual ~IInputMethod() = default;

    // Carries the pointer id.
    virtual signals::Signal<int32_t>& onStart() = 0;
    virtual signals::Signal<int32_t>& onUpdate() = 0;
    // Carries the pointer id and whether this was the last pointer down.
    virtual signals::Signal<int32_t, bool>& onEnd() = 0;

    virtual int32_t numPoints() const = 0;
    // The pointer's current point in the pad's coordinates (viewport coordinates). The input
    // changes this one object in place: a caller that keeps a point copies it.
    virtual const native::Point& getPoint(int32_t id) const = 0;
    // Input-specific data; for the mouse input, the same point object.
    virtual const native::Point& data() const = 0;

    // Starts waiting for presses on `pad` inside `area` (the caller's rectangle, not a copy: a
    // later change of its fields moves where strokes may start).
    virtual void activate(std::shared_ptr<native::DisplayObject> pad,
                          std::shared_ptr<const native::Rectangle> area) = 0;
    // Stops listening; a stroke under way gets no end.
    virtual void deactivate() = 0;
    // Starts a stroke where the pointer is now, as a press there would.
    virtual void attachToExistingInput() = 0;
    virtual void destroy() = 0;
};

} // namespace sketchwell
