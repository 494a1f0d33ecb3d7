/*
 * Draws a twinless bubble frame by frame with the shared painter.
 */
#include "app/assets/clips/tools/Bubble04FC.h"

#include "app/assets/clips/tools/BubbleArt.h"

namespace app {

namespace {

// Five frames would make the flight's divisor, last - 1 - burst, zero.
static_assert(Bubble04FC::FRAMES >= bubbleart::MIN_FRAMES);

constexpr bubbleart::BubbleLook LOOK{50, 0xFFF6D0, {0x43AECE, 0x8FD96B, 0xFFD23F}, 80, false};

} // namespace

Bubble04FC::Bubble04FC()
    : clips::MovieClip(FRAMES, [](clips::MovieClip& clip, int frame) {
          bubbleart::drawBubble(LOOK, clip, frame);
      }) {}

} // namespace app
