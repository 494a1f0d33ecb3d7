#pragma once
// Magic hat sticker 4 of 4: the magician's hat with its wand (TibbetStickerHat). Once
// released, the wand taps the brim and a shower of stars fountains out of the hat; they
// end hanging in an arch over it.
// The magic hat controller gives the n-th live hat the n-th of the four clips, so hats side by
// side differ. Frame 1 is the hat at rest under the finger; the last frame stays in the picture.

#include "app/assets/clips/stickers/TibbetStickerHat.h"
#include "platform/clips/MovieClip.h"

namespace app {

class MagicHat04FC : public clips::MovieClip {
public:
    MagicHat04FC();

    static constexpr int TOTAL_FRAMES = tibbetsticker::HAT_FRAMES;
};

} // namespace app
