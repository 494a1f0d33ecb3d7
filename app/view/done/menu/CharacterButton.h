#pragma once
// The side menu's two character buttons, which start a new picture with their character: a
// background placed by its top-left corner and the character's clip over it. A tap anywhere on
// the button plays the clip once from its first frame with the character's snort, the button
// taking no tap meanwhile; at the clip's end the clip rewinds, the button takes taps again and
// only then dispatches `onTrigger`, so the child sees the character answer first.
//
// These are not the home screen's character buttons: no splats, no intro, another layout.

#include "app/Settings.h"
#include "app/view/components/SuperSimpleButton.h"
#include "platform/signals/Connection.h"

#include <memory>
#include <string>

namespace assets {
class SoundAssets;
class TextureAssets;
} // namespace assets
namespace gpu {
class Image;
class Juggler;
class MovieClip;
} // namespace gpu

namespace app::donemenu {

class CharacterButton : public components::SuperSimpleButton {
public:
    static constexpr double CLIP_FPS = Settings::FPS;

    ~CharacterButton() override;

    const std::shared_ptr<gpu::Image>& background() const { return _background; }
    const std::shared_ptr<gpu::MovieClip>& character() const { return _character; }

protected:
    struct Ids {
        std::string backgroundId;
        std::string clipId;
        std::string tapSoundId; // in "fx"
    };

    // Everything given outlives the button.
    CharacterButton(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                    gestures::GestureManager& gestures, const Ids& ids);

    void gesture_recognized_handler(gestures::Gesture& gesture) override;

private:
    void character_complete_handler(gpu::MovieClip& clip);

    assets::SoundAssets& _snd;
    gpu::Juggler& _jug;
    std::string _tapSoundId;
    std::shared_ptr<gpu::Image> _background;
    std::shared_ptr<gpu::MovieClip> _character;
    signals::Connection _characterComplete;
};

// The lead character's: the clip at the background's top-left corner.
class MossaBtn : public CharacterButton {
public:
    MossaBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
             gestures::GestureManager& gestures);
};

// The second character's: the clip stands by its bottom centre 15 units right of the
// background's middle and 15 above its lower edge.
class TibbetBtn : public CharacterButton {
public:
    static constexpr double CLIP_INSET = 15;

    TibbetBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
              gestures::GestureManager& gestures);
};

} // namespace app::donemenu
