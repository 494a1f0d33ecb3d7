/*
 * Plays the choreography of MotivationCheer as a clip, drawing Tibbet on the clip's own graphics.
 */
#include "app/assets/clips/characters/TibbetMotivationAnimationFC.h"

namespace app {

TibbetMotivationAnimationFC::TibbetMotivationAnimationFC()
    : clips::MovieClip(TOTAL_FRAMES, [](clips::MovieClip& clip, int frame) {
          MotivationCheer::drawFrame(clip.graphics(), Character::Tibbet, frame);
      }) {}

} // namespace app
