#pragma once
// Runs when an Android device brings the app back: the GPU layer draws again, the clip clock
// ticks again and every tween and delayed call goes on where it stopped. Sounds that were stopped
// stay stopped.

#include "platform/inject/Dependencies.h"

namespace framework {
class NativePacer;
}
namespace gpu {
class Skyframe;
}
namespace tween {
class Tweens;
}

namespace app {

class DeviceActivate {
public:
    using Dependencies = inject::Deps<gpu::Skyframe, framework::NativePacer, tween::Tweens>;

    DeviceActivate(gpu::Skyframe& skyframe, framework::NativePacer& pacer, tween::Tweens& tweens)
        : _skyframe(skyframe), _pacer(pacer), _tweens(tweens) {}

    void execute();

private:
    gpu::Skyframe& _skyframe;
    framework::NativePacer& _pacer;
    tween::Tweens& _tweens;
};

} // namespace app
