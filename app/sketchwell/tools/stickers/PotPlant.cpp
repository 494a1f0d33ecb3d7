/*
 * Supplies PotPlantFC clips and starts the growing sound with each successful play.
 */
#include "app/sketchwell/tools/stickers/PotPlant.h"

#include "app/assets/clips/stickers/PotPlantFC.h"
#include "app/model/ids/SndId.h"

namespace app {

PotPlant::PotPlant(framework::NativePacer& jug, assets::SoundAssets& snd)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<PotPlantFC>(); }), _snd(snd) {}

void PotPlant::invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete) {
    // A clip that was cleared is no longer registered, so it stays silent.
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::FLOWER_GROWING, SOUND_DELAY_MS, false);
    }
}

} // namespace app
