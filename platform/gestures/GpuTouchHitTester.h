#pragma once
// Hit-tests the GPU display tree for the gesture manager. The boot registers it below the native
// input (priority -1), so the GPU tree is asked only where no native object takes the pointer,
// as the GPU framework itself hands out its touches. An untouchable stage finds nothing.

#include "platform/gestures/ITouchHitTester.h"

namespace gpu {
class Stage;
}

namespace gestures {

class GpuTouchHitTester final : public ITouchHitTester {
public:
    // The stage is held weakly: once it is gone nothing is found.
    explicit GpuTouchHitTester(const std::shared_ptr<gpu::Stage>& stage);

    std::unique_ptr<IDisplayListAdapter> hitTest(Point stagePoint) const override;

private:
    std::weak_ptr<gpu::Stage> _stage;
};

} // namespace gestures
