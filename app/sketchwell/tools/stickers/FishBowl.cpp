/*
 * Supplies FishBowlFC clips and adds the fish's sound to each successful play.
 */
#include "app/sketchwell/tools/stickers/FishBowl.h"

#include "app/assets/clips/stickers/FishBowlFC.h"
#include "app/model/ids/SndId.h"

namespace app {

FishBowl::FishBowl(framework::NativePacer& jug, assets::SoundAssets& snd)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<FishBowlFC>(); }), _snd(snd) {}

void FishBowl::invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete) {
    // The sound depends on the play, so an unregistered clip makes none.
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::SWISHY_FISH_JUMP_OUT_AND_IN, SOUND_DELAY_MS, false);
    }
}

} // namespace app
