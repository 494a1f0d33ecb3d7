#pragma once
// The boot step that makes gestures reach the views of both display layers: the gesture
// library reads the one pointer from the native stage (unless it has an input already), hit-tests
// the native layer first through that input and, where no native object takes the pointer, the
// GPU display tree (priority -1). The gesture targets of either layer need nothing registered:
// each gesture names its own target through the library's display-list adapters.

#include "platform/inject/Dependencies.h"

namespace gestures {
class GestureManager;
}
namespace gpu {
class Skyframe;
}

namespace framework {

class BootHandwave {
public:
    static constexpr int GPU_HIT_TEST_PRIORITY = -1;

    using Dependencies = inject::Deps<gestures::GestureManager, gpu::Skyframe>;

    BootHandwave(gestures::GestureManager& gestures, gpu::Skyframe& skyframe)
        : _gestures(gestures), _skyframe(skyframe) {}

    void execute();

private:
    gestures::GestureManager& _gestures;
    gpu::Skyframe& _skyframe;
};

} // namespace framework
