#pragma once
// Mossa's fish bowl: the sound of the fish jumping out and in starts with the release; the
// sounds of several bowls overlap.

#include "app/sketchwell/tools/stickers/SingleTypeAnimatedSticker.h"

#include <string_view>

namespace assets {
class SoundAssets;
}

namespace app {

class FishBowl : public SingleTypeAnimatedSticker {
public:
    // The name by which the content registry knows the controller.
    static constexpr std::string_view NAME = "FishBowl";
    static constexpr double SOUND_DELAY_MS = 0;

    // `snd` outlives the controller.
    FishBowl(framework::NativePacer& jug, assets::SoundAssets& snd);

    void invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete = {}) override;

private:
    assets::SoundAssets& _snd;
};

} // namespace app
