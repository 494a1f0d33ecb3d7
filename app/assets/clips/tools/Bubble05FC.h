#pragma once
// One of the bubble blower's five soap bubbles: a bubble with a little twin stuck to its side.
// Frame 1 is the whole bubble, where the blower stops it; the frames after it are its pop, which
// the blower plays to the last frame before it removes the bubble, so the last frame shows only a
// few tiny specks. Drawn around its middle, the origin, which the blower scales it about.

#include "platform/clips/MovieClip.h"

namespace app {

class Bubble05FC : public clips::MovieClip {
public:
    Bubble05FC();

    static constexpr int FRAMES = 8;
    // Across, at scale 1.
    static constexpr double SIZE = 110;
};

} // namespace app
