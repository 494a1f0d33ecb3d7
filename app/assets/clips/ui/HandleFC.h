#pragma once
// The lower drawer's handle: a white tab with a grey edge and a grip that the child taps to
// open or close the drawer. The drawer lies to its right, so the tab sticks out to the left of
// the drawer's edge at x = 0, centred on y = 0; its filled shape is the tap target. The
// coloured line along the drawer's edge (Curveline01FC) lies over the tab's right end.

#include "platform/clips/MovieClip.h"

namespace app {

class HandleFC : public clips::MovieClip {
public:
    HandleFC();

    // The tab reaches from x = -WIDTH to the edge, and from -HALF_HEIGHT to HALF_HEIGHT; its
    // flanks end INSET units short of the edge, where the edge's line covers them.
    static constexpr double WIDTH = 90;
    static constexpr double HALF_HEIGHT = 110;
    static constexpr double INSET = 3;
};

} // namespace app
