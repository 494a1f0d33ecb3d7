/*
 * Plays the train clip with its delayed sound. `play` takes over `onComplete` and decides by its
 * result whether the sound is asked for at all.
 */
#include "app/sketchwell/tools/stickers/Train.h"

#include "app/assets/clips/stickers/TrainFC.h"
#include "app/model/ids/SndId.h"

namespace app {

Train::Train(framework::NativePacer& jug, assets::SoundAssets& snd)
    : SingleTypeAnimatedSticker(jug, [] { return std::make_shared<TrainFC>(); }), _snd(snd) {}

void Train::invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete) {
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::STICKER_TRAIN, SOUND_DELAY_MS, true);
    }
}

} // namespace app
