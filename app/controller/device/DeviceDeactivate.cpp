/*
 * Halts the drawing, pacer and tweens, which DeviceActivate restarts, and the sounds, which it
 * does not.
 */
#include "app/controller/device/DeviceDeactivate.h"

#include "framework/assets/SoundAssets.h"
#include "framework/skyframe/NativePacer.h"
#include "platform/gpu/Skyframe.h"
#include "platform/tween/Tweens.h"

namespace app {

void DeviceDeactivate::execute() {
    _skyframe.stop();
    _pacer.stop();
    _tweens.pauseAll();
    _sounds.stopAll();
}

} // namespace app
