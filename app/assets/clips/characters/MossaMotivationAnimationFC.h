#pragma once
// Mossa's encouragement on the painting screen: every half minute or so Mossa pops up at the
// bottom-left corner, jumps and cheers with hearts and stars, waves and sinks back out of sight.
// Its user places the clip's origin at the stage's bottom-left corner and steps it from frame 1
// with a timer of its own, hiding it before the last frame shows; the spoken encouragement
// starts VOICE_FRAME frames in, as Mossa cheers. The choreography is MotivationCheer's.

#include "app/assets/clips/characters/MotivationCheer.h"
#include "platform/clips/MovieClip.h"

namespace app {

class MossaMotivationAnimationFC : public clips::MovieClip {
public:
    MossaMotivationAnimationFC();

    static constexpr int TOTAL_FRAMES = MotivationCheer::TOTAL_FRAMES;
    static constexpr int VOICE_FRAME = MotivationCheer::VOICE_FRAME;
    // While up, the drawing lies within x 0..WIDTH and y -HEIGHT..0 of the origin.
    static constexpr double WIDTH = MotivationCheer::WIDTH;
    static constexpr double HEIGHT = MotivationCheer::HEIGHT;
};

} // namespace app
