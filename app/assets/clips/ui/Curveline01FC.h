#pragma once
// The coloured line along the lower drawer's left edge: a band a few units wide with a gentle
// wave, swelling to the left where the drawer's handle sits (y = 0) so the handle looks held by
// it. Its user tints it wholly with the theme colour, so it is drawn in ONE colour, with only
// alpha for its soft rim. Its origin is its vertical centre; it is drawn NATURAL_HEIGHT high
// and its user scales it to the screen's height.

#include "platform/clips/MovieClip.h"

#include <cstdint>

namespace app {

class Curveline01FC : public clips::MovieClip {
public:
    Curveline01FC();

    static constexpr double NATURAL_HEIGHT = 1280;
    static constexpr uint32_t COLOUR = 0xF35D9C;
    // The band's half width away from the handle, and how far it swells left at y = 0.
    static constexpr double HALF_WIDTH = 5;
    static constexpr double BULGE = 16;
};

} // namespace app
