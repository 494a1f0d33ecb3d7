#pragma once
// Where the gesture manager's pointer comes from. The adapter reads one pointer (the runtime's)
// and reports its press, moves and release to the manager in stage units; it also hit-tests its
// own display list, which the manager asks first among the layers of priority 0.

#include "platform/gestures/ITouchHitTester.h"

namespace gestures {

class GestureManager;

class IInputAdapter : public ITouchHitTester {
public:
    // Starts reporting to `manager`, which owns the adapter and outlives its reports.
    virtual void attach(GestureManager& manager) = 0;
};

} // namespace gestures
