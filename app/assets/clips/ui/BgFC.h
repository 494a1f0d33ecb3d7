#pragma once
// The corner button's background: a round blob of paint in the theme colour with a dark edge
// and a shine, drawn about its origin and DIAMETER across (edge included). Frame 1 is pink
// (Mossa), frame 2 blue (Tibbet); the icon clips SettingsFC and CloseFC lie over it.

#include "platform/clips/MovieClip.h"

namespace app {

class BgFC : public clips::MovieClip {
public:
    BgFC();

    static constexpr int TOTAL_FRAMES = 2;
    static constexpr double DIAMETER = 170;
};

} // namespace app
