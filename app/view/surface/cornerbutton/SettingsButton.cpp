/*
 * Builds the settings icon's two looks as separate sprites, each stopped at its own frame, for the
 * base class to switch between.
 */
#include "app/view/surface/cornerbutton/SettingsButton.h"

#include "app/assets/clips/ui/SettingsFC.h"
#include "app/view/surface/cornerbutton/CornerButtonFrame.h"

namespace app::cornerbutton {

SettingsButton::SettingsButton(gestures::GestureManager& gestures, tween::Tweens& tweens)
    : BasicCrossFaderButton(gestures, tweens, cornerframe::make<SettingsFC>(1),
                            cornerframe::make<SettingsFC>(2)) {}

} // namespace app::cornerbutton
