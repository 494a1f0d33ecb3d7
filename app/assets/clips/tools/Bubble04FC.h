#pragma once
// One of the bubble blower's five soap bubbles: a golden bubble with blue, green and yellow sheen.
// Frame 1 is the whole bubble, where the blower stops it; the frames after it are its pop, which
// the blower plays to the last frame before it removes the bubble, so the last frame shows only a
// few tiny specks. Drawn around its middle, the origin, which the blower scales it about.

#include "platform/clips/MovieClip.h"

namespace app {

class Bubble04FC : public clips::MovieClip {
public:
    Bubble04FC();

    static constexpr int FRAMES = 8;
    // Across, at scale 1.
    static constexpr double SIZE = 100;
};

} // namespace app
