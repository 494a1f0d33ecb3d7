#pragma once
// The muddy puddle's item: a splat of brown mud. Its frames are alternative splat shapes (the
// puddle turns the item, picks a frame at random with every invoke and stops there). On every
// frame it holds the same child "splash", an animation of mud drops flying out of the splat
// and landing around it; the puddle tweens its frame from the one it shows to its last, and
// the last frame, every drop landed, is the pose that stays. The clip's frames never touch the
// splash. Untinted: mud colours with a dark edge, all around the origin.

#include "platform/clips/MovieClip.h"

namespace app {

class MudSplatFC : public clips::MovieClip {
public:
    MudSplatFC();

    static constexpr int FRAMES = 5;
    static constexpr const char* SPLASH = "splash";
    static constexpr int SPLASH_FRAMES = 12;
    // Across, with the landed drops, at scale 1.
    static constexpr double SIZE = 90;
};

} // namespace app
