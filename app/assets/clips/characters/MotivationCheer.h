#pragma once
// The one choreography of both motivation clips: a character pops up at the bottom-left corner
// of the painting screen, jumps and cheers with a few hearts and stars, waves and sinks back.
//
// Drawn from the clip's origin, which its user puts at the stage's bottom-left corner: the
// character rises from below y 0, stays within x 0..WIDTH and y -HEIGHT..0 while up, and is
// wholly below y 0 on the first and the last frame (the first is shown before the clip is
// stepped, the last never). Its user plays the encouragement VOICE_FRAME frames in (1.5 s at
// 24 fps), when the character opens its mouth to cheer.

#include "app/assets/clips/characters/CharacterPen.h"
#include "platform/native/Graphics.h"

namespace app {

class MotivationCheer {
public:
    static constexpr int TOTAL_FRAMES = 84;
    static constexpr int VOICE_FRAME = 36;
    static constexpr double WIDTH = 450;
    static constexpr double HEIGHT = 500;

    // Frame 1 .. TOTAL_FRAMES of `who`'s cheer.
    static void drawFrame(native::Graphics& g, Character who, int frame);
};

} // namespace app
