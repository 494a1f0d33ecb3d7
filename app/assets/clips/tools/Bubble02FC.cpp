/*
 * Paints its seven frames through drawBubble with a radius of 48; frames 4 to 6 are the burst and
 * 7 the specks.
 */
#include "app/assets/clips/tools/Bubble02FC.h"

#include "app/assets/clips/tools/BubbleArt.h"

namespace app {

namespace {

static_assert(Bubble02FC::FRAMES >= bubbleart::MIN_FRAMES);

constexpr bubbleart::BubbleLook LOOK{48, 0xFFE0F0, {0x8FD96B, 0x6CC3E6, 0xC38FF7}, 40, false};

} // namespace

Bubble02FC::Bubble02FC()
    : clips::MovieClip(FRAMES, [](clips::MovieClip& clip, int frame) {
          bubbleart::drawBubble(LOOK, clip, frame);
      }) {}

} // namespace app
