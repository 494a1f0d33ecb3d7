#pragma once
// The home screen's two character buttons, pink Mossa and blue Tibbet: the ids of their art,
// where their splats lie, and their sounds (in "fx"). The help screen shows the same buttons
// without their splats.

#include "app/view/home/CharacterBtn.h"

namespace app {

class MossaBtn : public CharacterBtn {
public:
    // The clip stands this far left of the background's centre.
    static constexpr double CHARACTER_SHIFT_X = -50;

    MossaBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
             gestures::GestureManager& gestures, tween::Tweens& tweens);

protected:
    void triggerSplatSnd() override;
    void triggerInvokeSnd() override;
};

class TibbetBtn : public CharacterBtn {
public:
    TibbetBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
              gestures::GestureManager& gestures, tween::Tweens& tweens);

protected:
    void triggerSplatSnd() override;
    void triggerInvokeSnd() override;
};

} // namespace app
