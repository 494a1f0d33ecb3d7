#pragma once
// Mossa's muddy puddle: the splat sounds 300 ms after the release, as the boots stamp into the
// mud, and a new splat cuts the previous one short.

#include "app/sketchwell/tools/stickers/SingleTypeAnimatedSticker.h"

#include <string_view>

namespace assets {
class SoundAssets;
}

namespace app {

class MossaMuddyPuddle : public SingleTypeAnimatedSticker {
public:
    // The name by which the content registry knows the controller.
    static constexpr std::string_view NAME = "MossaMuddyPuddle";
    static constexpr double SOUND_DELAY_MS = 300;

    // `snd` outlives the controller.
    MossaMuddyPuddle(framework::NativePacer& jug, assets::SoundAssets& snd);

    void invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete = {}) override;

private:
    assets::SoundAssets& _snd;
};

} // namespace app
