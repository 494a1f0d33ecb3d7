/*
 * Declares two rows that differ only in their icon, tint and label constants; layout and tap
 * handling come from SettingsButton.
 */
#pragma once
// The panel's rows that never change: Home and Help. SoundBtn.h holds the third.

#include "app/view/modal/settings/SettingsButton.h"

namespace assets {
class TextAssets;
}

namespace app {

class HomeBtn : public SettingsButton {
public:
    static constexpr const char* ICON = "settings_btn_home";
    static constexpr uint32_t COLOUR = 0xFFE64588;
    // A key for the text assets, not the words shown: the constructor looks the text up once.
    static constexpr const char* LABEL = "opt_home";

    HomeBtn(gestures::GestureManager& gestures, assets::TextureAssets& gfx,
            const assets::TextAssets& txt, const SettingsRowStyle& style);
};

class HelpBtn : public SettingsButton {
public:
    static constexpr const char* ICON = "settings_btn_help";
    static constexpr uint32_t COLOUR = 0xFFECD6F2;
    static constexpr const char* LABEL = "opt_help";

    HelpBtn(gestures::GestureManager& gestures, assets::TextureAssets& gfx,
            const assets::TextAssets& txt, const SettingsRowStyle& style);
};

} // namespace app
