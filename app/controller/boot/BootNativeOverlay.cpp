/*
 * Builds the native overlay from the viewport and the GPU stage size, so it has to run after
 * BootAssets has laid out the stage.
 */
#include "app/controller/boot/BootNativeOverlay.h"

#include "framework/basis/Log.h"
#include "framework/skyframe/NativeOverlay.h"
#include "platform/gpu/Skyframe.h"
#include "platform/native/Stage.h"

#include <memory>

namespace app {

void BootNativeOverlay::execute() {
    const gpu::IntRect& viewport = _skyframe.viewport();
    const gpu::Stage& stage = _skyframe.stage();
    std::shared_ptr<framework::NativeOverlay> overlay = framework::NativeOverlay::createIn(
        _skyframe.nativeOverlay().stage(),
        {double(viewport.x), double(viewport.y), double(viewport.width), double(viewport.height)},
        stage.stageWidth(), stage.stageHeight());
    _injector.mapValue<std::shared_ptr<framework::NativeOverlay>>(overlay);
    // Both mappings lead to one object: a consumer can take the plain type, or share ownership
    // through the pointer mapped above.
    _injector.mapInstance<framework::NativeOverlay>(*overlay);
    framework::log().info("NativeOverlay created and added.");
}

} // namespace app
