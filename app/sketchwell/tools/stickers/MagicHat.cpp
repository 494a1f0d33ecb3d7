/*
 * Offers four hat clips through one controller, picking the next by how many are registered, and
 * plays the hat's sound with each successful play.
 */
#include "app/sketchwell/tools/stickers/MagicHat.h"

#include "app/assets/clips/stickers/MagicHat01FC.h"
#include "app/assets/clips/stickers/MagicHat02FC.h"
#include "app/assets/clips/stickers/MagicHat03FC.h"
#include "app/assets/clips/stickers/MagicHat04FC.h"
#include "app/model/ids/SndId.h"

namespace app {

namespace {

std::vector<ClipFactory> hatClasses() {
    return {
        [] { return std::make_shared<MagicHat01FC>(); },
        [] { return std::make_shared<MagicHat02FC>(); },
        [] { return std::make_shared<MagicHat03FC>(); },
        [] { return std::make_shared<MagicHat04FC>(); },
    };
}

} // namespace

MagicHat::MagicHat(framework::NativePacer& jug, assets::SoundAssets& snd)
    : BaseAnimatedSticker(jug), _classes(hatClasses()), _snd(snd) {
    // Capacity equals the number of clip classes, which keeps the index in create within the list.
    _maxInstances = int32_t(_classes.size());
}

std::shared_ptr<clips::MovieClip> MagicHat::create() {
    // Must come before the lookup: with four registered the index would be 4, past the last entry,
    // 3.
    if (!hasInstanceCapacity()) {
        return nullptr;
    }
    // With none registered this makes MagicHat01FC, with two MagicHat03FC.
    return add(_classes[instances().size()]());
}

void MagicHat::invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete) {
    if (play(clip, std::move(onComplete))) {
        playSound(_snd, SndId::STICKER_HAT, SOUND_DELAY_MS, true);
    }
}

} // namespace app
