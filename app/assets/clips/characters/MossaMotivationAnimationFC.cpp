/*
 * Hands each frame of the clip to MotivationCheer's shared drawing, with Mossa as the character.
 */
#include "app/assets/clips/characters/MossaMotivationAnimationFC.h"

namespace app {

MossaMotivationAnimationFC::MossaMotivationAnimationFC()
    : clips::MovieClip(TOTAL_FRAMES, [](clips::MovieClip& clip, int frame) {
          MotivationCheer::drawFrame(clip.graphics(), Character::Mossa, frame);
      }) {}

} // namespace app
