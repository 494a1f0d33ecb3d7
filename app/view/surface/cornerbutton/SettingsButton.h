#pragma once
// The corner button's settings look: a native cross-fader button whose frame 1 is the pink and
// frame 2 the blue theme. CornerButton owns one and decides when it shows.

#include "app/view/surface/components/CrossFaderButton.h"

namespace app::cornerbutton {

class SettingsButton : public components::surface::CrossFaderButton {
public:
    // The manager and the tweens outlive the button.
    SettingsButton(gestures::GestureManager& gestures, tween::Tweens& tweens);
};

} // namespace app::cornerbutton
