/*
 * Supplies KiteFC clips and starts the kite's sound with each successful play.
 */
#include "app/sketchwell/tools/stickers/Kite.h"

#include "app/assets/clips/stickers/KiteFC.h"
#include "app/model/ids/SndId.h"

namespace app {

Kite::Kite(framework::NativePacer& jug, assets::SoundAssets& snd)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<KiteFC>(); }), _snd(snd) {}

void Kite::invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete) {
    // A null or unregistered clip gives false, hence no sound.
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::KITE, SOUND_DELAY_MS, false);
    }
}

} // namespace app
