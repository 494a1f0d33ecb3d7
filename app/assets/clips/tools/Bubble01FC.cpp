/*
 * Hands each frame of the clip to the shared bubble painter with one constant look: radius 55,
 * sheen unturned and no twin bubble.
 */
#include "app/assets/clips/tools/Bubble01FC.h"

#include "app/assets/clips/tools/BubbleArt.h"

namespace app {

namespace {

static_assert(Bubble01FC::FRAMES >= bubbleart::MIN_FRAMES);

constexpr bubbleart::BubbleLook LOOK{55, 0xCFEFFF, {0xF78FBF, 0xFFD23F, 0x6CC3E6}, 0, false};

} // namespace

Bubble01FC::Bubble01FC()
    : clips::MovieClip(FRAMES, [](clips::MovieClip& clip, int frame) {
          bubbleart::drawBubble(LOOK, clip, frame);
      }) {}

} // namespace app
