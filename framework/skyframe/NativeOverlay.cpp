/*
 * Turns the GPU stage and viewport sizes into one scale factor per axis and builds the sprite that
 * carries them.
 */
#include "framework/skyframe/NativeOverlay.h"

#include <cmath>

namespace framework {

namespace {

bool isPositive(double v) {
    return std::isfinite(v) && v > 0;
}

} // namespace

NativeOverlay::NativeOverlay(const native::Rectangle& viewport, double stageWidth,
                             double stageHeight) {
    // The axes are worked out apart: a stage 1024 wide over a viewport 2048 wide gives 0.5,
    // whatever the heights are.
    _scaleFactorX = factorFor(stageWidth, viewport.width);
    _scaleFactorY = factorFor(stageHeight, viewport.height);
    _stageWidth = stageWidth;
    _stageHeight = stageHeight;
}

std::shared_ptr<NativeOverlay> NativeOverlay::createIn(native::DisplayObjectContainer& container,
                                                       const native::Rectangle& viewport,
                                                       double stageWidth, double stageHeight) {
    auto overlay = std::make_shared<NativeOverlay>(viewport, stageWidth, stageHeight);
    container.addChild(overlay);
    return overlay;
}

double NativeOverlay::factorFor(double stageSize, double viewportSize) {
    // Both sizes are tested: a zero viewport would divide to infinity, and a zero stage would give
    // a factor of 0.
    if (!isPositive(stageSize) || !isPositive(viewportSize)) {
        return 1;
    }
    return stageSize / viewportSize;
}

} // namespace framework
