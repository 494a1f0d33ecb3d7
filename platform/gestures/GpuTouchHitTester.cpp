#include "platform/gestures/GpuTouchHitTester.h"

#include "platform/gestures/DisplayListAdapter.h"
#include "platform/gpu/Stage.h"

namespace gestures {

GpuTouchHitTester::GpuTouchHitTester(const std::shared_ptr<gpu::Stage>& stage) : _stage(stage) {}

std::unique_ptr<IDisplayListAdapter> GpuTouchHitTester::hitTest(Point stagePoint) const {
    const std::shared_ptr<gpu::Stage> stage = _stage.lock();
    if (stage == nullptr) {
        return nullptr;
    }
    gpu::DisplayObject* hit = stage->hitTestStage(stagePoint);
    if (hit == nullptr) {
        return nullptr;
    }
    // Hit objects are held weakly, like targets: a view removed during the touch is simply gone.
    return std::make_unique<GpuDisplayListAdapter>(hit->weak_from_this().lock());
}

} // namespace gestures
