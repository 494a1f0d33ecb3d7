#pragma once
// Mossa's duck sticker: a yellow duck with a pink bow, standing. Once released, it waddles a
// few steps to the right, rocking and bobbing on its orange feet, stops, lifts its head and
// quacks, beak wide open and a wing up, and stays in that pose.
// The duck's controller plays the quack 1150 ms after the release, so the beak opens on
// QUACK_FRAME at 24 fps. Frame 1 is the duck at rest under the finger, a little left of the
// origin; it walks across the origin, and the last frame, the quack, stays in the picture.

#include "platform/clips/MovieClip.h"

namespace app {

class DuckWalkFC : public clips::MovieClip {
public:
    DuckWalkFC();

    static constexpr int TOTAL_FRAMES = 44;
    static constexpr int QUACK_FRAME = 28;
    // How far the duck walks, from left of the origin to right of it.
    static constexpr double WALK_DISTANCE = 100;
};

} // namespace app
