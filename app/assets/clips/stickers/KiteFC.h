#pragma once
// Mossa's kite sticker: a pink and yellow kite on a string from a pink spool, its tail of bows
// hanging down. Once released, the kite rises swaying on its string, the tail rippling behind
// it, until it flies high up and steady, its string running down to the spool.
// The kite's sound starts with the release. Frame 1 is the kite at rest under the finger, just
// above its spool; the spool stays on the origin, where the finger let go, and the last frame,
// the kite high up, stays in the picture.

#include "platform/clips/MovieClip.h"

namespace app {

class KiteFC : public clips::MovieClip {
public:
    KiteFC();

    static constexpr int TOTAL_FRAMES = 44;
    // Where the kite's middle is on the first frame and once it has risen.
    static constexpr double REST_Y = -112;
    static constexpr double FLYING_Y = -205;
};

} // namespace app
