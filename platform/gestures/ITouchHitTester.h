#pragma once
// Finds the object under the pointer on one display layer. The gesture manager asks its hit
// testers in order of priority, highest first, and the first that finds an object wins; the
// input adapter's own display list counts as priority 0 and comes before other testers of the
// same priority. So with the native input at 0 and the GPU tester at -1, the native layer above
// is hit first and the GPU tree only where no native object takes the pointer.

#include "platform/gestures/IDisplayListAdapter.h"

#include <memory>

namespace gestures {

class ITouchHitTester {
public:
    virtual ~ITouchHitTester() = default;

    // The topmost object that takes touches at a stage point, or null.
    virtual std::unique_ptr<IDisplayListAdapter> hitTest(Point stagePoint) const = 0;
};

} // namespace gestures
