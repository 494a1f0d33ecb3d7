#pragma once
// Mossa's fish bowl sticker: a round glass bowl of water on a pink stand, pink pebbles and a
// water weed at the bottom, and an orange fish swimming in it. Once released, the fish swims
// up, leaps out of the water in a high arc with drops flying, dives back in with a splash,
// turns round and swims on, a few bubbles rising.
// The sound of the fish jumping out and in starts with the release: the fish leaves the water
// on LEAVE_FRAME and is back on ENTER_FRAME at 24 fps. Frame 1 is the bowl at rest under the
// finger, its middle on the origin; the last frame, the fish swimming in the bowl, stays in the
// picture.

#include "platform/clips/MovieClip.h"

namespace app {

class FishBowlFC : public clips::MovieClip {
public:
    FishBowlFC();

    static constexpr int TOTAL_FRAMES = 36;
    static constexpr int LEAVE_FRAME = 8;
    static constexpr int ENTER_FRAME = 22;
    static constexpr double BOWL_RADIUS = 95;
};

} // namespace app
