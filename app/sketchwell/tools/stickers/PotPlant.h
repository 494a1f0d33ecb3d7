#pragma once
// Mossa's pot plant: the sound of growing starts with the release; plants growing side by side
// each keep their own sound.

#include "app/sketchwell/tools/stickers/SingleTypeAnimatedSticker.h"

#include <string_view>

namespace assets {
class SoundAssets;
}

namespace app {

class PotPlant : public SingleTypeAnimatedSticker {
public:
    // The name by which the content registry knows the controller.
    static constexpr std::string_view NAME = "PotPlant";
    static constexpr double SOUND_DELAY_MS = 0;

    // `snd` outlives the controller.
    PotPlant(framework::NativePacer& jug, assets::SoundAssets& snd);

    void invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete = {}) override;

private:
    assets::SoundAssets& _snd;
};

} // namespace app
