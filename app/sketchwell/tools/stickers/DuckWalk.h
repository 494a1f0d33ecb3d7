#pragma once
// Mossa's duck: the quack sounds 1150 ms after the release, as the duck stops and opens its beak;
// quacks of several ducks overlap.

#include "app/sketchwell/tools/stickers/SingleTypeAnimatedSticker.h"

#include <string_view>

namespace assets {
class SoundAssets;
}

namespace app {

class DuckWalk : public SingleTypeAnimatedSticker {
public:
    // The name by which the content registry knows the controller.
    static constexpr std::string_view NAME = "DuckWalk";
    static constexpr double SOUND_DELAY_MS = 1150;

    // `snd` outlives the controller.
    DuckWalk(framework::NativePacer& jug, assets::SoundAssets& snd);

    void invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete = {}) override;

private:
    assets::SoundAssets& _snd;
};

} // namespace app
