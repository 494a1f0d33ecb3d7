#pragma once
// Magic hat sticker 3 of 4: the magician's hat with its wand (TibbetStickerHat). Once
// released, the wand taps the brim, green stems shoot up out of the hat and their blooms
// open one by one; it ends as a bunch of flowers standing in the hat.
// The magic hat controller gives the n-th live hat the n-th of the four clips, so hats side by
// side differ. Frame 1 is the hat at rest under the finger; the last frame stays in the picture.

#include "app/assets/clips/stickers/TibbetStickerHat.h"
#include "platform/clips/MovieClip.h"

namespace app {

class MagicHat03FC : public clips::MovieClip {
public:
    MagicHat03FC();

    static constexpr int TOTAL_FRAMES = tibbetsticker::HAT_FRAMES;
};

} // namespace app
