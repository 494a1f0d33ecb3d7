#pragma once
// The magician's top hat that Tibbet's four magic hat stickers share, and the trick they all
// play. At rest the hat stands upside down, opening up, with its wand floating beside it. Once
// released the wand taps the brim, sparkles fly, the hat hops, and something rises out of the
// opening; on the last frame it is all the way out and the wand is back at rest.
//
// Each hat clip gives only what comes out, as a HatTrick of two layers: `inside` is drawn
// between the dark opening and the hat's front, so the hat hides whatever is still in it;
// `inFront` is drawn over the whole hat (paws on the brim, stars flying out over it).
//
// The drawing lies around the origin: the hat's middle is near (0, 30), the brim at y -30,
// the opening's centre is where tricks come from. About 280 units across with the wand, and
// up to 320 high once the trick is out.

#include "platform/native/Graphics.h"

namespace app::tibbetsticker {

// The hat's opening on the frame being drawn (the hat squashes and hops, so it moves).
struct HatOpening {
    double x = 0;
    double y = 0;
    double halfWidth = 0;
};

// Draws what comes out, `t` of the way through its rise: 0 when it starts (frame
// HAT_RISE_FRAME), 1 on the last frame. `frame` is there for flapping and twinkling.
using HatLayer = void (*)(native::Graphics& g, const HatOpening& opening, double t, int frame);

struct HatTrick {
    HatLayer inside = nullptr;
    HatLayer inFront = nullptr;
};

constexpr int HAT_FRAMES = 30;
// The wand touches the brim on this frame; the trick starts rising two frames later.
constexpr int HAT_TAP_FRAME = 4;
constexpr int HAT_RISE_FRAME = 6;
// The opening's centre and half-width when the hat stands still.
constexpr double HAT_OPENING_Y = -30;
constexpr double HAT_OPENING_HALF_WIDTH = 70;

// Draws frame `frame` (1..HAT_FRAMES) of the hat and its trick into `g`.
void drawHatFrame(native::Graphics& g, int frame, const HatTrick& trick);

} // namespace app::tibbetsticker
