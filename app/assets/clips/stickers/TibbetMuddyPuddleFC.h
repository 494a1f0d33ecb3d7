#pragma once
// Tibbet's muddy puddle sticker: a brown puddle with Tibbet's blue wellington boots standing in
// it. Once released the boots crouch, jump and stamp down into the mud on SPLASH_FRAME, in time
// with the splat its controller plays 300 ms after the release; the mud splashes up, drops fly
// out, and the clip ends on a wider puddle with mud spots round it and on the boots.
// Frame 1 is the puddle at rest under the finger; the last frame stays in the picture.
//
// Drawn about the origin: the puddle lies just below it, about 260 units across at rest and
// 330 once splashed.

#include "platform/clips/MovieClip.h"

namespace app {

class TibbetMuddyPuddleFC : public clips::MovieClip {
public:
    TibbetMuddyPuddleFC();

    static constexpr int TOTAL_FRAMES = 28;
    // The frame on screen when the splat starts: frame 8 shows from 292 to 333 ms.
    static constexpr int SPLASH_FRAME = 8;
};

} // namespace app
