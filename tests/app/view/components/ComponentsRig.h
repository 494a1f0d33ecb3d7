#pragma once
// Both display layers wired to one gesture manager as the app wires them (the native stage's
// input first, the GPU tree below it), on a manual clock. Taps go straight to the manager at
// stage points.

#include "app/view/components/DisplayLayer.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/GpuTouchHitTester.h"
#include "platform/gestures/NativeInputAdapter.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"
#include "platform/native/Stage.h"
#include "platform/tween/Clock.h"

#include <memory>

namespace components::testkit {

struct ComponentsRig {
    ComponentsRig() {
        gestures.setInputAdapter(std::make_unique<gestures::NativeInputAdapter>(nativeStage));
        gestures.addHitTester(std::make_unique<gestures::GpuTouchHitTester>(gpuStage), -1);
    }

    void tap(double x, double y) {
        gestures.pointerDown({x, y});
        gestures.pointerUp({x, y});
    }
    void tickSeconds(double s) { clock.tick(s * 1000.0); }
    tween::Tweens& tweens() { return clock.tweens(); }

    void addToStage(const std::shared_ptr<gpu::DisplayObject>& object) {
        gpuStage->addChild(object);
    }
    void addToStage(const std::shared_ptr<native::DisplayObject>& object) {
        nativeStage->addChild(object);
    }

    tween::Clock clock;
    std::shared_ptr<native::Stage> nativeStage = std::make_shared<native::Stage>(1000, 1000);
    std::shared_ptr<gpu::Stage> gpuStage = std::make_shared<gpu::Stage>(1000, 1000);
    gestures::GestureManager gestures{clock};
};

// A 100 × 100 box at the origin of its parent, which takes touches, on either layer.
inline std::shared_ptr<gpu::DisplayObject> box(components::GpuLayer) {
    return std::make_shared<gpu::Quad>(100, 100);
}
inline std::shared_ptr<native::DisplayObject> box(components::NativeLayer) {
    auto sprite = std::make_shared<native::Sprite>();
    sprite->graphics().beginFill(0xFF0000);
    sprite->graphics().drawRect(0, 0, 100, 100);
    sprite->graphics().endFill();
    return sprite;
}

} // namespace components::testkit
