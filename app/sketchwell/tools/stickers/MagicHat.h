#pragma once
// Tibbet's magic hat: four hat clips, each with its own trick, and as many hats live at once.
// The n-th hat live uses the n-th clip, so hats side by side differ; once one has ended, the
// next touch takes the clip of the count left (with three live and the first ended, the new hat
// is the third clip again, beside the third one still playing). The hat's sound starts with
// the release, and a new one cuts the previous one short.

#include "app/sketchwell/tools/ClipFactory.h"
#include "app/sketchwell/tools/stickers/BaseAnimatedSticker.h"

#include <string_view>
#include <vector>

namespace assets {
class SoundAssets;
}

namespace app {

class MagicHat : public BaseAnimatedSticker {
public:
    // The name by which the content registry knows the controller.
    static constexpr std::string_view NAME = "MagicHat";
    static constexpr double SOUND_DELAY_MS = 0;

    // `snd` outlives the controller.
    MagicHat(framework::NativePacer& jug, assets::SoundAssets& snd);

    std::shared_ptr<clips::MovieClip> create() override;
    void invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete = {}) override;

private:
    std::vector<ClipFactory> _classes;
    assets::SoundAssets& _snd;
};

} // namespace app
