#pragma once
// The settings icon of the corner button: a white cog with a deep-shaded outline and hub,
// drawn about its origin to lie over BgFC. Frame 1 is the pink theme, frame 2 the blue one.

#include "platform/clips/MovieClip.h"

namespace app {

class SettingsFC : public clips::MovieClip {
public:
    SettingsFC();

    static constexpr int TOTAL_FRAMES = 2;
    static constexpr int TEETH = 8;
    // The tips of the teeth, outline included.
    static constexpr double RADIUS = 56;
};

} // namespace app
