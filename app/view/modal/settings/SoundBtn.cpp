/*
 * Keeps the row's icon, label and tint in step with one muted flag. The constructor picks all
 * three for the first state, and setMuted sets them again on each call, even for an unchanged
 * value. The icon is a two-frame fader: frame 1 is muted, frame 2 is sound on.
 */
#include "app/view/modal/settings/SoundBtn.h"

#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"

namespace app {

namespace {

std::shared_ptr<components::CrossFaderVisual> makeIcon(tween::Tweens& tweens,
                                                       assets::TextureAssets& gfx, bool muted) {
    auto icon = std::make_shared<components::CrossFaderVisual>(
        tweens, gfx.imageAlign(SoundBtn::ICON_MUTED), gfx.imageAlign(SoundBtn::ICON_ON));
    // The muted image is passed first and needs no call; only sound on has to switch frames.
    if (!muted) {
        icon->showFrame2(0);
    }
    return icon;
}

} // namespace

SoundBtn::SoundBtn(gestures::GestureManager& gestures, tween::Tweens& tweens,
                   assets::TextureAssets& gfx, const assets::TextAssets& txt,
                   const SettingsRowStyle& style, bool muted)
    : SoundBtn(gestures, makeIcon(tweens, gfx, muted), gfx, txt, style, muted) {}

// Taking the finished icon as a parameter lets one fader serve both the base, as a child to show,
// and _iconFader. The base gets a copy of the pointer and is built first, so the move into
// _iconFader comes last. The label is picked from the `txt` parameter because getLabel reads _txt,
// which is not yet set at that point.
SoundBtn::SoundBtn(gestures::GestureManager& gestures,
                   std::shared_ptr<components::CrossFaderVisual> icon, assets::TextureAssets& gfx,
                   const assets::TextAssets& txt, const SettingsRowStyle& style, bool muted)
    : SettingsButton(gestures, gfx, icon, getColour(muted),
                     txt.text(muted ? LABEL_MUTED : LABEL_ON), style),
      _txt(txt), _iconFader(std::move(icon)), _muted(muted) {}

void SoundBtn::setMuted(bool muted) {
    _muted = muted;
    setLabel(getLabel(muted));
    setIconState(muted);
    _bg->setColor(getColour(muted));
}

std::string SoundBtn::getLabel(bool muted) const {
    return _txt.text(muted ? LABEL_MUTED : LABEL_ON);
}

void SoundBtn::setIconState(bool muted) {
    if (muted) {
        _iconFader->showFrame1(0);
    } else {
        _iconFader->showFrame2(0);
    }
}

} // namespace app
