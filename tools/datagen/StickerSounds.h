#pragma once
// The recipes of the "stickers" group's sounds, one for each animated sticker that speaks.
// Each takes the sound's own noise source and returns the raw signal; SoundEffects files them
// by id and finishes them.

#include "tools/datagen/Noise.h"
#include "tools/datagen/Synth.h"

namespace datagen {

class StickerSounds {
public:
    StickerSounds() = delete;

    static Signal jackInBoxBoing(Noise& noise);
    static Signal muddyPuddle(Noise& noise);
    static Signal duck(Noise& noise);
    static Signal hat(Noise& noise);
    static Signal train(Noise& noise);
    static Signal flowerGrowing(Noise& noise);
    static Signal fishJump(Noise& noise);
    static Signal kite(Noise& noise);
};

} // namespace datagen
