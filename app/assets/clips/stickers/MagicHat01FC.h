#pragma once
// Magic hat sticker 1 of 4: the magician's hat with its wand (TibbetStickerHat). Once
// released, the wand taps the brim and a white rabbit rises out of the hat, ears first; it
// ends sitting in the hat, its paws on the brim.
// The magic hat controller gives the n-th live hat the n-th of the four clips, so hats side by
// side differ. Frame 1 is the hat at rest under the finger; the last frame stays in the picture.

#include "app/assets/clips/stickers/TibbetStickerHat.h"
#include "platform/clips/MovieClip.h"

namespace app {

class MagicHat01FC : public clips::MovieClip {
public:
    MagicHat01FC();

    static constexpr int TOTAL_FRAMES = tibbetsticker::HAT_FRAMES;
};

} // namespace app
