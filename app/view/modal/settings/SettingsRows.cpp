/*
 * Both constructors fetch the icon and the label text by their class's own constants and pass them
 * with the tint to SettingsButton, which does all the building.
 */
#include "app/view/modal/settings/SettingsRows.h"

#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"

namespace app {

HomeBtn::HomeBtn(gestures::GestureManager& gestures, assets::TextureAssets& gfx,
                 const assets::TextAssets& txt, const SettingsRowStyle& style)
    : SettingsButton(gestures, gfx, gfx.imageAlign(ICON), COLOUR, txt.text(LABEL), style) {}

HelpBtn::HelpBtn(gestures::GestureManager& gestures, assets::TextureAssets& gfx,
                 const assets::TextAssets& txt, const SettingsRowStyle& style)
    : SettingsButton(gestures, gfx, gfx.imageAlign(ICON), COLOUR, txt.text(LABEL), style) {}

} // namespace app
