/*
 * Fits the shared button out for each character: the constructors pass the art ids to the base,
 * then lay the splats around the background's centre and flatten them. The base decides when the
 * sounds play: the splat sound as the splats start to grow in the intro, the snort on a tap.
 */
#include "app/view/home/CharacterButtons.h"

#include "app/model/ids/GfxId.h"
#include "app/model/ids/SndId.h"
#include "framework/assets/SoundAssets.h"

namespace app {

namespace {

void playFx(assets::SoundAssets& sounds, std::string_view id) {
    sounds.getGroup(std::string(SndId::FX)).play(std::string(id));
}

} // namespace

MossaBtn::MossaBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                   gestures::GestureManager& gestures, tween::Tweens& tweens)
    : CharacterBtn(gfx, snd, jug, gestures, tweens, std::string(GfxId::HOME_BTN_MOSSA_BG),
                   std::string(GfxId::CHAR_MOSSA_SNORT)) {
    // Moves the clip alone; the tap area and the centre of scaling stay with the background.
    character()->setX(CHARACTER_SHIFT_X);
    const std::string big(GfxId::SPLASH_PINK_02);
    // Negative x is left and negative y is up, so this one lies at the upper left, turned by -14
    // degrees.
    addSplat(big, -245, -165, 1, -14);
    addSplat(big, 250, 150, 0.64);
    addSplat(big, 205, -215);
    addSplat(std::string(GfxId::SPLASH_PINK_01), -215, 215);
    flattenSplats();
}

void MossaBtn::triggerSplatSnd() {
    playFx(_snd, SndId::BUTTON_SPLAT_MOSSA);
}

void MossaBtn::triggerInvokeSnd() {
    playFx(_snd, SndId::BUTTON_MOSSA_SNORT);
}

TibbetBtn::TibbetBtn(assets::TextureAssets& gfx, assets::SoundAssets& snd, gpu::Juggler& jug,
                     gestures::GestureManager& gestures, tween::Tweens& tweens)
    : CharacterBtn(gfx, snd, jug, gestures, tweens, std::string(GfxId::HOME_BTN_TIBBET_BG),
                   std::string(GfxId::CHAR_TIBBET_SNORT)) {
    const std::string big(GfxId::SPLASH_BLUE_02);
    const std::string small(GfxId::SPLASH_BLUE_01);
    addSplat(big, -240, -175, 0.73);
    addSplat(big, 255, 185, 0.47);
    addSplat(big, 225, -190, 0.8);
    // Mirrored, so the two small ones do not repeat the big ones' shape.
    addSplat(small, -235, 195, 0.8)->setScaleX(-0.8);
    // The x scale repeats the scale given, negated: setScaleX(-0.5) after a scale of 0.5 flips the
    // splat and keeps its proportions.
    addSplat(small, 20, 265, 0.5)->setScaleX(-0.5);
    flattenSplats();
}

void TibbetBtn::triggerSplatSnd() {
    playFx(_snd, SndId::BUTTON_SPLAT_TIBBET);
}

void TibbetBtn::triggerInvokeSnd() {
    playFx(_snd, SndId::BUTTON_TIBBET_SNORT);
}

} // namespace app
