#pragma once
// Runs when an Android device sends the app to the background: the GPU layer stops drawing, the
// clip clock stops, every tween and delayed call pauses and every sound stops. The native layer
// holds no text input, so there is no keyboard focus to clear.

#include "platform/inject/Dependencies.h"

namespace assets {
class SoundAssets;
}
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

class DeviceDeactivate {
public:
    using Dependencies =
        inject::Deps<gpu::Skyframe, framework::NativePacer, tween::Tweens, assets::SoundAssets>;

    DeviceDeactivate(gpu::Skyframe& skyframe, framework::NativePacer& pacer, tween::Tweens& tweens,
                     assets::SoundAssets& sounds)
        : _skyframe(skyframe), _pacer(pacer), _tweens(tweens), _sounds(sounds) {}

    void execute();

private:
    gpu::Skyframe& _skyframe;
    framework::NativePacer& _pacer;
    tween::Tweens& _tweens;
    assets::SoundAssets& _sounds;
};

} // namespace app
