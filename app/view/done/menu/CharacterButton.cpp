/*
 * Turns a tap into one pass of a movie clip. The recognised gesture rewinds the clip, gives it to
 * the juggler and disables the button; the clip's completion undoes that and then dispatches the
 * trigger. The clip sits in the juggler only between those two handlers. The two subclasses supply
 * their ids, and one also moves its clip.
 */
#include "app/view/done/menu/CharacterButton.h"

#include "app/model/ids/GfxId.h"
#include "app/model/ids/SndId.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/sound/AudioGroup.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/MovieClip.h"

#include <cmath>

namespace app::donemenu {

CharacterButton::CharacterButton(assets::TextureAssets& gfx, assets::SoundAssets& snd,
                                 gpu::Juggler& jug, gestures::GestureManager& gestures,
                                 const Ids& ids)
    : components::SuperSimpleButton(gestures), _snd(snd), _jug(jug), _tapSoundId(ids.tapSoundId),
      _background(gfx.image(ids.backgroundId)), _character(gfx.movie(ids.clipId, CLIP_FPS)) {
    addChild(_background);
    // The end of a single pass is what makes the button usable again.
    _character->setLoop(false);
    _character->stop();
    addChild(_character);
}

// The juggler outlives the button and would still hold the clip of one destroyed in mid-play.
CharacterButton::~CharacterButton() {
    _jug.remove(_character.get());
}

void CharacterButton::gesture_recognized_handler(gestures::Gesture&) {
    // A connection replaced by one of the same key would take the new listener with it.
    _characterComplete.disconnect();
    _characterComplete =
        _character->onComplete().connectOnce(this, &CharacterButton::character_complete_handler);
    _character->setCurrentFrame(0);
    _character->play();
    _jug.add(_character);
    _snd.getGroup(std::string(SndId::FX)).play(_tapSoundId);
    // Only the completion handler turns this back on, so a clip that never reaches its end leaves
    // the button disabled.
    setEnabled(false);
}

void CharacterButton::character_complete_handler(gpu::MovieClip&) {
    _characterComplete.disconnect();
    _character->stop();
    _jug.remove(_character.get());
    setEnabled(true);
    onTrigger().dispatch(*this);
}

MossaBtn::MossaBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                   gestures::GestureManager& gestures)
    : CharacterButton(gfx, snd, jug, gestures,
                      {std::string(GfxId::SETTINGS_BTN_MOSSA_BG),
                       std::string(GfxId::SETTINGS_BTN_MOSSA_ANI),
                       std::string(SndId::BUTTON_MOSSA_SNORT)}) {}

TibbetBtn::TibbetBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                     gestures::GestureManager& gestures)
    : CharacterButton(gfx, snd, jug, gestures,
                      {std::string(GfxId::SETTINGS_BTN_TIBBET_BG),
                       std::string(GfxId::SETTINGS_BTN_TIBBET_ANI),
                       std::string(SndId::BUTTON_TIBBET_SNORT)}) {
    gpu::MovieClip& clip = *character();
    const gpu::Image& bg = *background();
    clip.setPivot(clip.width() / 2, clip.height());
    // The truncation keeps x whole for an odd width: a background 301 wide and 200 high puts the
    // clip at x 150 + 15 = 165 and y 200 - 15 = 185.
    clip.setPosition(std::trunc(bg.width() / 2) + CLIP_INSET, bg.height() - CLIP_INSET);
}

} // namespace app::donemenu
