#pragma once
// Mossa's kite: its sound starts with the release; the sounds of several kites overlap.

#include "app/sketchwell/tools/stickers/SingleTypeAnimatedSticker.h"

#include <string_view>

namespace assets {
class SoundAssets;
}

namespace app {

class Kite : public SingleTypeAnimatedSticker {
public:
    // The name by which the content registry knows the controller.
    static constexpr std::string_view NAME = "Kite";
    static constexpr double SOUND_DELAY_MS = 0;

    // `snd` outlives the controller.
    Kite(framework::NativePacer& jug, assets::SoundAssets& snd);

    void invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete = {}) override;

private:
    assets::SoundAssets& _snd;
};

} // namespace app
