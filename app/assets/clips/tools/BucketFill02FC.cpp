/*
 * Fills a lumpy body, two drips and three dots in one colour, all from constant tables.
 */
#include "app/assets/clips/tools/BucketFill02FC.h"

#include "app/assets/clips/tools/SplatArt.h"

#include <array>

namespace app {

namespace {

constexpr std::array<splatart::Tongue, 2> DRIPS = {{{84, 14.5, 2.8, 0.7}, {118, 11.5, 2.2, 0.65}}};
constexpr std::array<splatart::Dot, 3> DOTS = {{{-40, 12.8, 1.6}, {-150, 8.8, 3.3}, {15, 8.5, 3}}};
// The shape only views DRIPS and DOTS through spans, so they must outlive it.
constexpr splatart::SplatShape SPLODGE{10.5, 6, 0.18, 40, DRIPS, DOTS};

} // namespace

BucketFill02FC::BucketFill02FC()
    : clips::MovieClip(FRAMES, [](clips::MovieClip& clip, int) {
          splatart::addSplat(clip.graphics(), SPLODGE, {COLOUR});
      }) {}

} // namespace app
