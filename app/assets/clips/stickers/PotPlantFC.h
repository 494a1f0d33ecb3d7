#pragma once
// Mossa's pot plant sticker: a flower pot with a pink heart on it and a little sprout. Once
// released, a stem grows up out of the soil, leaves unfold along it and a bud at its top opens
// into a big pink flower with a happy face, which bobs and settles.
// The sound of growing starts with the release, so the growing starts on frame 2. Frame 1 is
// the pot at rest under the finger, its middle on the origin; the plant grows up from there,
// and the last frame, the flower in full bloom, stays in the picture.

#include "platform/clips/MovieClip.h"

namespace app {

class PotPlantFC : public clips::MovieClip {
public:
    PotPlantFC();

    static constexpr int TOTAL_FRAMES = 42;
    // The stem's full height above the soil, reached by frame 24.
    static constexpr double STEM_HEIGHT = 150;
};

} // namespace app
