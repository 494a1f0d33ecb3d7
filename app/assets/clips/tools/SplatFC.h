#pragma once
// The space hopper's item: a bright splat of paint where the hopper bounced. Its frames are
// alternative splat shapes, frame n drawn in the n-th of SPLASH_TINTS (the hopper picks a
// frame at random with every invoke, stops there and tints the splash to match). On every
// frame it holds the same child "splash", an animation of paint drops flying out and landing;
// the hopper tints it, so it is drawn in one colour, and tweens its frame to its last, the
// pose that stays. The clip's frames never touch the splash. All around the origin.

#include "platform/clips/MovieClip.h"

#include <array>
#include <cstdint>

namespace app {

class SplatFC : public clips::MovieClip {
public:
    SplatFC();

    static constexpr int FRAMES = 7;
    static constexpr std::array<uint32_t, FRAMES> SPLASH_TINTS = {
        0xF25798, 0x45BEE4, 0x65B930, 0xFFEB3F, 0xE62976, 0xFF9902, 0xCC6699};
    static constexpr const char* SPLASH = "splash";
    static constexpr int SPLASH_FRAMES = 12;
    static constexpr uint32_t SPLASH_COLOUR = 0xFFFFFF;
    // Across, at scale 1.
    static constexpr double SIZE = 120;
};

} // namespace app
