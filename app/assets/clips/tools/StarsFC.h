#pragma once
// The magic wand's item: a golden star that spins, with sparkles bursting out around it.
// Two named children, both centred on the origin, which the wand spins and scales the item
// about:
// - "stars": its frames are alternative star shapes (the wand picks one and stops there);
//   untinted, gold with a dark edge;
// - "sparks": little sparkles bursting out from behind the star and fading, an animation from
//   its first to its last frame (the wand plays it with every spin). The wand tints it, so it
//   is drawn in one colour, with detail only through alpha. Its last frame, the one that
//   stays, keeps a few faint twinkles.
// The clip itself has one frame and draws nothing of its own.

#include "platform/clips/MovieClip.h"

#include <cstdint>

namespace app {

class StarsFC : public clips::MovieClip {
public:
    StarsFC();

    static constexpr int FRAMES = 1;
    static constexpr const char* STARS = "stars";
    static constexpr const char* SPARKS = "sparks";
    // A five-pointed star, a chubby star, a four-pointed sparkle, a six-pointed star and a
    // star with a heart.
    static constexpr int STAR_SHAPES = 5;
    static constexpr int SPARK_FRAMES = 14;
    static constexpr uint32_t SPARK_COLOUR = 0xFFFFFF;
    // The star's width at scale 1; the sparks fly out to about twice that.
    static constexpr double STAR_SIZE = 70;
};

} // namespace app
