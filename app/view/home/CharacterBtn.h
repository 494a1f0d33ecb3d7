#pragma once
// A character button of the home screen (and, without its splats, of the help screen): a round
// background, paint splats behind it and the character's clip over it. A tap on the background
// plays the character's short clip with its sound; only when the clip ends does the button
// dispatch `onTrigger`, so the child sees the character answer before the screen changes.
// While the clip plays the button takes no tap.
//
// Children, back to front: the splats (flattened once filled), the background, the clip. The
// button scales about the background's centre, its origin. Subclasses give the ids, fill the
// splats in their constructors (addSplat, then flattenSplats) and play their sounds.

#include "app/Settings.h"
#include "app/view/components/SuperSimpleButton.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/signals/Connection.h"
#include "platform/tween/Timeline.h"

#include <memory>
#include <string>

namespace assets {
class SoundAssets;
class TextureAssets;
} // namespace assets
namespace gpu {
class Juggler;
}
namespace tween {
class Tweens;
}

namespace app {

class CharacterBtn : public components::SuperSimpleButton {
public:
    // Where the button's intro starts from; it ends where the button stands.
    struct FromVars {
        double scale = 1;
        double alpha = 1;
    };

    static constexpr double CLIP_FPS = Settings::FPS;
    // The clip's art is made for this asset scale and shown at its design size.
    static constexpr double ART_SCALE = 0.75;
    static constexpr double INTRO_TIME = 0.4;
    static constexpr double SPLATS_DELAY = 0.15;
    static constexpr double SPLATS_TIME = 0.2;
    static constexpr double SPLATS_FROM_SCALE = 0.5;
    static constexpr double BOUNCE_STEP_TIME = 0.25;

    // Everything given outlives the button.
    CharacterBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                 gestures::GestureManager& gestures, tween::Tweens& tweens, const std::string& bgId,
                 const std::string& charId);
    ~CharacterBtn() override;

    // A paused timeline for a parent: `delay` seconds after its place, the button comes in
    // from `from` over INTRO_TIME with a back ease; SPLATS_DELAY into that, the splats (hidden
    // until then) grow from half size with their sound.
    tween::Timeline createIntroTimeline(double delay, FromVars from);
    // A timeline that plays at once: after `delay` seconds, one bounce in three steps.
    tween::Timeline createHighlightTimeline(double delay);
    // Removes and drops the splats; again does nothing.
    void removeSplats();

    const std::shared_ptr<gpu::Image>& bg() const { return _bg; }
    // Null once removed.
    const std::shared_ptr<gpu::Sprite>& splats() const { return _splats; }
    const std::shared_ptr<gpu::MovieClip>& character() const { return _character; }

protected:
    void gesture_recognized_handler(gestures::Gesture& gesture) override;

    // A centred splat at (x, y), turned by `rotation` degrees, behind the background.
    std::shared_ptr<gpu::Image> addSplat(const std::string& id, double x, double y,
                                         double scale = 1, double rotation = 0);
    // Once the subclass has added its splats.
    void flattenSplats();
    virtual void triggerSplatSnd() {}
    virtual void triggerInvokeSnd() {}

    assets::TextureAssets& _gfx;
    assets::SoundAssets& _snd;

private:
    CharacterBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                 gestures::GestureManager& gestures, tween::Tweens& tweens,
                 std::shared_ptr<gpu::Image> bg, const std::string& charId);

    void character_complete_handler(gpu::MovieClip& clip);
    tween::Target self();

    gpu::Juggler& _jug;
    tween::Tweens& _tweens;
    std::shared_ptr<gpu::Sprite> _splats;
    std::shared_ptr<gpu::Image> _bg;
    std::shared_ptr<gpu::MovieClip> _character;
    signals::Connection _characterComplete;
};

} // namespace app
