/*
 * Supplies DuckWalkFC clips and follows a successful play with the duck's delayed sound.
 */
#include "app/sketchwell/tools/stickers/DuckWalk.h"

#include "app/assets/clips/stickers/DuckWalkFC.h"
#include "app/model/ids/SndId.h"

namespace app {

DuckWalk::DuckWalk(framework::NativePacer& jug, assets::SoundAssets& snd)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<DuckWalkFC>(); }), _snd(snd) {}

void DuckWalk::invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete) {
    // A clip not registered here gives false and stays silent.
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::STICKER_DUCK, SOUND_DELAY_MS, false);
    }
}

} // namespace app
