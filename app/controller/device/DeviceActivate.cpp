/*
 * Restarts the drawing, pacer and tweens that DeviceDeactivate halts, in the same order.
 */
#include "app/controller/device/DeviceActivate.h"

#include "framework/skyframe/NativePacer.h"
#include "platform/gpu/Skyframe.h"
#include "platform/tween/Tweens.h"

namespace app {

void DeviceActivate::execute() {
    _skyframe.start();
    _pacer.start();
    _tweens.resumeAll();
}

} // namespace app
