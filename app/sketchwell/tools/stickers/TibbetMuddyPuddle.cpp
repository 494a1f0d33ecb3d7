/*
 * Plays the muddy puddle clip and lets its splat sound follow after `SOUND_DELAY_MS`. The sound
 * depends on `play` returning true, so a refused clip stays silent; `onComplete` is handed to
 * `play`.
 */
#include "app/sketchwell/tools/stickers/TibbetMuddyPuddle.h"

#include "app/assets/clips/stickers/TibbetMuddyPuddleFC.h"
#include "app/model/ids/SndId.h"

namespace app {

TibbetMuddyPuddle::TibbetMuddyPuddle(framework::NativePacer& jug, assets::SoundAssets& snd)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<TibbetMuddyPuddleFC>(); }),
      _snd(snd) {}

void TibbetMuddyPuddle::invoke(const std::shared_ptr<clips::MovieClip>& clip,
                               OnComplete onComplete) {
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::MOSSA_SPLAT_MUDDY_PUDDLE, SOUND_DELAY_MS, true);
    }
}

} // namespace app
