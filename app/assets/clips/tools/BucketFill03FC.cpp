/*
 * Draws a single splodge whose body, drips and dots share one ink, so that tinting the clip
 * colours them evenly.
 */
#include "app/assets/clips/tools/BucketFill03FC.h"

#include "app/assets/clips/tools/SplatArt.h"

#include <array>

namespace app {

namespace {

// At 100 degrees the first drip points almost straight down, since y grows downwards.
constexpr std::array<splatart::Tongue, 2> DRIPS = {{{100, 16, 3.2, 0.7}, {195, 12.5, 1.9}}};
constexpr std::array<splatart::Dot, 4> DOTS = {
    {{20, 8.2, 3.4}, {-120, 8, 3}, {-40, 13, 1.4}, {160, 13, 1.7}}};
constexpr splatart::SplatShape SPLODGE{9.5, 8, 0.12, 0, DRIPS, DOTS};

} // namespace

BucketFill03FC::BucketFill03FC()
    : clips::MovieClip(FRAMES, [](clips::MovieClip& clip, int) {
          splatart::addSplat(clip.graphics(), SPLODGE, {COLOUR});
      }) {}

} // namespace app
