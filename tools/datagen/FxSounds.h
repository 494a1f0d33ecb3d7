#pragma once
// The recipes of the "fx" group's sounds: the characters' buttons, the paint tin, the special
// tools and the title. Each takes the sound's own noise source and returns the raw signal;
// SoundEffects files them by id and finishes them.

#include "tools/datagen/Noise.h"
#include "tools/datagen/Synth.h"

namespace datagen {

class FxSounds {
public:
    FxSounds() = delete;

    static Signal mossaSnort(Noise& noise);
    static Signal tibbetSnort(Noise& noise);
    static Signal mossaSplat(Noise& noise);
    static Signal tibbetSplat(Noise& noise);
    static Signal mossaEncourage(Noise& noise);
    static Signal tibbetEncourage(Noise& noise);
    static Signal seeSawOoh(Noise& noise);
    static Signal paintSplodgeStart(Noise& noise);
    // Loops while the finger drags, so its slow movements fit whole cycles into its length.
    static Signal paintSmear(Noise& noise);
    static Signal paintSplodgeEnd(Noise& noise);
    static Signal bubblesCreate(Noise& noise);
    static Signal bubblesPop(Noise& noise);
    // Five notes of a major pentatonic scale, lowest first: any of them sound well together.
    static Signal trumpet(int note);
    static Signal wand(Noise& noise);
    static Signal titleSplats(Noise& noise);
};

} // namespace datagen
