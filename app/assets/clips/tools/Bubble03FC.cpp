/*
 * Feeds drawBubble a constant look whose sheen turn of -30 makes the first long band start at 160
 * degrees instead of 190.
 */
#include "app/assets/clips/tools/Bubble03FC.h"

#include "app/assets/clips/tools/BubbleArt.h"

namespace app {

namespace {

static_assert(Bubble03FC::FRAMES >= bubbleart::MIN_FRAMES);

constexpr bubbleart::BubbleLook LOOK{60, 0xE8FFE0, {0xFF9902, 0xF35D9C, 0xC38FF7}, -30, false};

} // namespace

Bubble03FC::Bubble03FC()
    : clips::MovieClip(FRAMES, [](clips::MovieClip& clip, int frame) {
          bubbleart::drawBubble(LOOK, clip, frame);
      }) {}

} // namespace app
