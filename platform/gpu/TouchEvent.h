#pragma once
// A touch of the GPU layer. The pointer's press begins a touch on the topmost touchable object
// under it; the touch's moves and its end go to that same object, wherever the pointer is then.
// Each event bubbles from the target through its ancestors up to the stage.

#include "platform/gpu/Geometry.h"

#include <cstdint>
#include <string_view>

namespace gpu {

class DisplayObject;

enum class TouchPhase : uint8_t { Began, Moved, Ended };

// "began", "moved", "ended".
std::string_view toString(TouchPhase phase);

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Point stagePoint;                       // in stage units
    DisplayObject* target = nullptr;        // where the touch began
    DisplayObject* currentTarget = nullptr; // whose listeners run now

    // The touch's point in the coordinates of `space`.
    Point locationIn(const DisplayObject& space) const;
    // Whether the touch's target is `object` or lies inside it.
    bool interactsWith(const DisplayObject& object) const;
};

} // namespace gpu
