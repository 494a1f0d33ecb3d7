#pragma once
// The soap bubbles of the bubble blower, drawn from a look: frame 1 is the whole bubble (a
// faint film, bands of rainbow sheen on its rim and a white highlight), and the frames after
// it are its pop: the bubble wobbles twice, bursts into a broken ring and droplets, the
// droplets fly off and fade, and on the last frame only a few tiny specks are left where the
// bubble was. Everything lies around the origin, which is the bubble's middle.

#include "platform/clips/MovieClip.h"

#include <array>
#include <cstdint>

namespace app::bubbleart {

struct BubbleLook {
    double radius;
    uint32_t film;                 // the faint colour inside
    std::array<uint32_t, 3> sheen; // the rainbow bands on the rim, in order
    double sheenTurnDegrees;       // where the bands sit on the rim
    bool hasTwin;                  // a small bubble stuck to its lower right
};

// Frame 1, two wobbles, the burst, at least one frame of flying droplets and the specks.
constexpr int MIN_FRAMES = 6;

void drawBubble(const BubbleLook& look, clips::MovieClip& clip, int frame);

} // namespace app::bubbleart
