#pragma once
// One of the paint tin's three splodges: a lumpy round blob of paint with drips running down
// from it, drawn in one colour around its own origin. The paint tin lays one at the finger,
// tints the whole clip in the tin's colour and grows it about its origin as the drag goes on
// (up to eleven times and more), so the origin lies in the middle of the paint.

#include "platform/clips/MovieClip.h"

#include <cstdint>

namespace app {

class BucketFill03FC : public clips::MovieClip {
public:
    BucketFill03FC();

    static constexpr int FRAMES = 1;
    static constexpr uint32_t COLOUR = 0xFFF068;
    // Across, at scale 1.
    static constexpr double SIZE = 24;
};

} // namespace app
