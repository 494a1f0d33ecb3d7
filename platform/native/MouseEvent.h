#pragma once
// A pointer event of the native stage. Pointer events bubble: they go to the topmost object
// under the pointer that takes input, then to each of its ancestors up to the stage.

#include "platform/native/Geometry.h"

namespace native {

class DisplayObject;

struct MouseEvent {
    Point stagePoint;                       // where the pointer is, in stage units
    DisplayObject* target = nullptr;        // the object hit (null: the stage itself)
    DisplayObject* currentTarget = nullptr; // the object whose listeners run now
};

} // namespace native
