#pragma once
// The panel's Sound row. It shows the stored volume as it is told (`setMuted`): the muted or
// sound-on icon, label and tint, changed at once. It never touches the sound or the store.

#include "app/view/components/CrossFaderVisual.h"
#include "app/view/modal/settings/SettingsButton.h"

namespace assets {
class TextAssets;
}
namespace tween {
class Tweens;
}

namespace app {

class SoundBtn : public SettingsButton {
public:
    static constexpr const char* ICON_MUTED = "settings_btn_sound0001";
    static constexpr const char* ICON_ON = "settings_btn_sound0002";
    static constexpr uint32_t COLOUR_MUTED = 0xFFFFF068;
    static constexpr uint32_t COLOUR_ON = 0xFFF19157;
    static constexpr const char* LABEL_MUTED = "opt_sound_off";
    static constexpr const char* LABEL_ON = "opt_sound_on";

    // `txt` and the tween engine outlive the row.
    SoundBtn(gestures::GestureManager& gestures, tween::Tweens& tweens, assets::TextureAssets& gfx,
             const assets::TextAssets& txt, const SettingsRowStyle& style, bool muted);

    bool muted() const { return _muted; }
    void setMuted(bool muted);

    const components::CrossFaderVisual& iconFader() const { return *_iconFader; }

    std::string getLabel(bool muted) const;
    static uint32_t getColour(bool muted) { return muted ? COLOUR_MUTED : COLOUR_ON; }

private:
    SoundBtn(gestures::GestureManager& gestures, std::shared_ptr<components::CrossFaderVisual> icon,
             assets::TextureAssets& gfx, const assets::TextAssets& txt,
             const SettingsRowStyle& style, bool muted);
    void setIconState(bool muted);

    const assets::TextAssets& _txt;
    std::shared_ptr<components::CrossFaderVisual> _iconFader;
    bool _muted;
};

} // namespace app
