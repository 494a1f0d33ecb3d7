#pragma once
// Tibbet's jack-in-the-box: the boing sounds 200 ms after the release, as the lid flies open, and
// a new boing cuts the previous one short.

#include "app/sketchwell/tools/stickers/SingleTypeAnimatedSticker.h"

#include <string_view>

namespace assets {
class SoundAssets;
}

namespace app {

class JackInBox : public SingleTypeAnimatedSticker {
public:
    // The name by which the content registry knows the controller.
    static constexpr std::string_view NAME = "JackInBox";
    static constexpr double SOUND_DELAY_MS = 200;

    // `snd` outlives the controller.
    JackInBox(framework::NativePacer& jug, assets::SoundAssets& snd);

    void invoke(const std::shared_ptr<clips::MovieClip>& clip, OnComplete onComplete = {}) override;

private:
    assets::SoundAssets& _snd;
};

} // namespace app
