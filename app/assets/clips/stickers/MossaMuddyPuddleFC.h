#pragma once
// Mossa's muddy puddle sticker: a brown puddle with Mossa's pink wellington boots standing in
// it. Once released, the boots crouch, hop up and stamp down, and a big splash of mud jumps up
// out of the puddle and lands in spots all round; it ends as a wider puddle with mud spots
// about it and on the boots.
// The sticker's controller plays the splat 300 ms after the release, so the stamp lands on
// SPLASH_FRAME at 24 fps. Frame 1 is the sticker at rest under the finger, drawn around the
// origin; the last frame stays in the picture.

#include "platform/clips/MovieClip.h"

namespace app {

class MossaMuddyPuddleFC : public clips::MovieClip {
public:
    MossaMuddyPuddleFC();

    static constexpr int TOTAL_FRAMES = 28;
    // The boots hit the puddle here and the mud leaps up.
    static constexpr int SPLASH_FRAME = 7;
};

} // namespace app
