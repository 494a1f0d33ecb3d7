#pragma once
// The fifth boot step: makes the native overlay over the GPU viewport, at the GPU stage size
// that the asset step set, on top of the GPU framework's native overlay container, and offers
// it to the injector (as framework::NativeOverlay, and shared as
// std::shared_ptr<framework::NativeOverlay>).

#include "platform/inject/Dependencies.h"
#include "platform/inject/Injector.h"

namespace gpu {
class Skyframe;
}

namespace app {

class BootNativeOverlay {
public:
    using Dependencies = inject::Deps<gpu::Skyframe, inject::Injector>;

    BootNativeOverlay(gpu::Skyframe& skyframe, inject::Injector& injector)
        : _skyframe(skyframe), _injector(injector) {}

    void execute();

private:
    gpu::Skyframe& _skyframe;
    inject::Injector& _injector;
};

} // namespace app
