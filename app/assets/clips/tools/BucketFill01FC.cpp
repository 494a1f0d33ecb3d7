/*
 * Draws one splodge in a single flat colour, so a tint on the clip recolours body, drips and dots
 * alike.
 */
#include "app/assets/clips/tools/BucketFill01FC.h"

#include "app/assets/clips/tools/SplatArt.h"

#include <array>

namespace app {

namespace {

// Lengths count from the origin, so the 15.5 drip shows about 5.5 beyond the body's radius of 10.
constexpr std::array<splatart::Tongue, 2> DRIPS = {{{96, 15.5, 3, 0.7}, {58, 12, 2.3, 0.65}}};
constexpr std::array<splatart::Dot, 4> DOTS = {
    {{150, 8, 3.6}, {-100, 8.5, 3}, {28, 12.8, 1.5}, {205, 12.2, 1.2}}};
constexpr splatart::SplatShape SPLODGE{10, 7, 0.14, 10, DRIPS, DOTS};

} // namespace

BucketFill01FC::BucketFill01FC()
    : clips::MovieClip(FRAMES, [](clips::MovieClip& clip, int) {
          splatart::addSplat(clip.graphics(), SPLODGE, {COLOUR});
      }) {}

} // namespace app
