#pragma once
// One of the bubble blower's five soap bubbles: a smaller bubble with green, blue and lilac sheen.
// Frame 1 is the whole bubble, where the blower stops it; the frames after it are its pop, which
// the blower plays to the last frame before it removes the bubble, so the last frame shows only a
// few tiny specks. Drawn around its middle, the origin, which the blower scales it about.

#include "platform/clips/MovieClip.h"

namespace app {

class Bubble02FC : public clips::MovieClip {
public:
    Bubble02FC();

    static constexpr int FRAMES = 7;
    // Across, at scale 1.
    static constexpr double SIZE = 96;
};

} // namespace app
