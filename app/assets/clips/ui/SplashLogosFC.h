#pragma once
// The logos above the credits on the splash screen: on the left the studio's mark, a paint pot
// brimming with pink paint and a brush standing in it, in a round badge; on the right the
// app's emblem, Mossa and Tibbet under a rainbow on a puddle of paint. The splash places the
// clip at (-15, -300) from the screen's centre and the credits from 300 below its origin, so
// the drawing is centred on its origin and ends above BOTTOM. Nobody steps it.

#include "platform/clips/MovieClip.h"

namespace app {

class SplashLogosFC : public clips::MovieClip {
public:
    SplashLogosFC();

    // The drawing lies within -HALF_WIDTH .. HALF_WIDTH and TOP .. BOTTOM.
    static constexpr double HALF_WIDTH = 600;
    static constexpr double TOP = -230;
    static constexpr double BOTTOM = 270;
};

} // namespace app
