#pragma once
// The close icon of the corner button: a white cross with a deep-shaded outline, drawn about
// its origin to lie over BgFC. Frame 1 is the pink theme, frame 2 the blue one.

#include "platform/clips/MovieClip.h"

namespace app {

class CloseFC : public clips::MovieClip {
public:
    CloseFC();

    static constexpr int TOTAL_FRAMES = 2;
    // From the centre to the end of an arm, along it (the outline adds half its width).
    static constexpr double ARM = 48;
};

} // namespace app
