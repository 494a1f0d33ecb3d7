#pragma once
// The native sprite that lies over the GPU viewport, in GPU stage units.
//
// The boot makes it once the GPU stage has its final size, adds it to the GPU framework's
// native overlay container and offers it to the injector. Its factor per axis is stage units per
// device pixel of the viewport, and its stage size is the GPU stage size; every Sprite added
// under it takes both. The app's own native views are placed directly in the overlay container
// by the state map, where the factor is 1, not inside this sprite.

#include "framework/skyframe/Sprite.h"
#include "platform/native/DisplayObjectContainer.h"
#include "platform/native/Geometry.h"

#include <memory>

namespace framework {

class NativeOverlay : public Sprite {
public:
    // `viewport` is the GPU viewport in device pixels.
    NativeOverlay(const native::Rectangle& viewport, double stageWidth, double stageHeight);

    // Makes the overlay and adds it on top of `container`, the native layer's container that
    // lies over the GPU viewport.
    static std::shared_ptr<NativeOverlay> createIn(native::DisplayObjectContainer& container,
                                                   const native::Rectangle& viewport,
                                                   double stageWidth, double stageHeight);

    // Stage units per device pixel along one axis. A size that is not positive and finite gives
    // 1, so a viewport or stage not laid out yet never turns positions into infinities.
    static double factorFor(double stageSize, double viewportSize);
};

} // namespace framework
