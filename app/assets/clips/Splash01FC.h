#pragma once
// The paint-splash clip: four arms of paint, the child clips "e0" to "e3", each a short frame
// animation of a tongue of paint shooting out from the centre and droplets flying off and
// growing. Drawn in one opaque colour: its user tints the clip as a whole. The brush's splash
// turns each arm to a random angle and tweens every arm's frame from 1 to e0's count (a shorter
// arm rests on its last frame), so e0's count at 24 fps sets how long a splash lasts.

#include "platform/clips/MovieClip.h"

#include <array>

namespace app {

class Splash01FC : public clips::MovieClip {
public:
    Splash01FC();

    static constexpr std::array<const char*, 4> PART_NAMES = {"e0", "e1", "e2", "e3"};
    // Frames of each part, in the order of PART_NAMES: e0's 12 frames last 0.5 s at 24 fps.
    static constexpr std::array<int, 4> PART_FRAMES = {12, 12, 10, 8};
    static constexpr uint32_t COLOUR = 0xFFFFFF;
};

} // namespace app
