/*
 * Draws a bubble and its twin, which wobble and pop on the same frames.
 */
#include "app/assets/clips/tools/Bubble05FC.h"

#include "app/assets/clips/tools/BubbleArt.h"

namespace app {

namespace {

static_assert(Bubble05FC::FRAMES >= bubbleart::MIN_FRAMES);

// The twin's radius is 0.4 * 46 = 18.4, centred at (36.8, 33.12).
constexpr bubbleart::BubbleLook LOOK{46, 0xF0E6FF, {0xF35D9C, 0xFF9902, 0x43AECE}, 150, true};

} // namespace

Bubble05FC::Bubble05FC()
    : clips::MovieClip(FRAMES, [](clips::MovieClip& clip, int frame) {
          bubbleart::drawBubble(LOOK, clip, frame);
      }) {}

} // namespace app
