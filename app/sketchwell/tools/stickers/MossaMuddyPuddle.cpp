/*
 * Supplies MossaMuddyPuddleFC clips and schedules the splat after each successful play.
 */
#include "app/sketchwell/tools/stickers/MossaMuddyPuddle.h"

#include "app/assets/clips/stickers/MossaMuddyPuddleFC.h"
#include "app/model/ids/SndId.h"

namespace app {

MossaMuddyPuddle::MossaMuddyPuddle(framework::NativePacer& jug, assets::SoundAssets& snd)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<MossaMuddyPuddleFC>(); }),
      _snd(snd) {}

void MossaMuddyPuddle::invoke(const std::shared_ptr<clips::MovieClip>& clip,
                              OnComplete onComplete) {
    // When play refuses a clip the controller does not hold, the splat of another puddle goes on
    // uncut.
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::MOSSA_SPLAT_MUDDY_PUDDLE, SOUND_DELAY_MS, true);
    }
}

} // namespace app
