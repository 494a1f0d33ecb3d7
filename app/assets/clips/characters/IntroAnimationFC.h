#pragma once
// The title animation that plays once between the splash and the home screen. Its user places
// it at the centre of the visible area and steps it, and its child `mossa` beside it, one frame
// a tick at 24 fps from frame 1, neither looping; the last frame ends the intro.
//
// Its own timeline: paint drops fly in and burst into pink, blue and yellow splats around the
// centre at SPLATS_FRAME (where the sound of the splats lands, 0.6 s in), a rainbow of paint
// sweeps over them, and Tibbet pops up left of the centre and waves. The child `mossa` holds
// Mossa, drawn from the child's own origin: its user sets the child's x to the right edge of the
// visible area, so Mossa waits just beyond it (x > 0), hops in leftward, arrives at
// MOSSA_REST_X by MOSSA_ARRIVAL_FRAME and waves. At VOICE_FRAME the user's frame script plays
// the spoken invitation to paint, which runs about three seconds to the last frame, where both
// characters cheer with their arms up.

#include "platform/clips/MovieClip.h"

namespace app {

class IntroAnimationFC : public clips::MovieClip {
public:
    IntroAnimationFC();

    static constexpr int TOTAL_FRAMES = 180;
    static constexpr int VOICE_FRAME = 107;
    static constexpr int SPLATS_FRAME = 14;
    static constexpr const char* MOSSA_NAME = "mossa";
    static constexpr int MOSSA_FRAMES = TOTAL_FRAMES;
    static constexpr int MOSSA_ARRIVAL_FRAME = 104;
    // Mossa's ground point at rest, from the child's origin (the right edge of the screen).
    static constexpr double MOSSA_REST_X = -740;
    // Where both characters stand, below the centre.
    static constexpr double GROUND_Y = 540;
    static constexpr double TIBBET_X = -300;
};

} // namespace app
