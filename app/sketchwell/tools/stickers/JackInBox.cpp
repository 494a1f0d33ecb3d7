/*
 * Supplies JackInBoxFC clips and schedules the boing once a play has started.
 */
#include "app/sketchwell/tools/stickers/JackInBox.h"

#include "app/assets/clips/stickers/JackInBoxFC.h"
#include "app/model/ids/SndId.h"

namespace app {

JackInBox::JackInBox(framework::NativePacer& jug, assets::SoundAssets& snd)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<JackInBoxFC>(); }), _snd(snd) {}

void JackInBox::invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete) {
    // For an unregistered clip play returns false, and a boing already sounding is not cut.
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::JACKINBOX_BOING, SOUND_DELAY_MS, true);
    }
}

} // namespace app
