#pragma once
// The corner button's close look: a native cross-fader button whose frame 1 is the pink and
// frame 2 the blue theme. CornerButton owns one and decides when it shows.

#include "app/view/surface/components/CrossFaderButton.h"

namespace app::cornerbutton {

class CloseButton : public components::surface::CrossFaderButton {
public:
    // The manager and the tweens outlive the button.
    CloseButton(gestures::GestureManager& gestures, tween::Tweens& tweens);
};

} // namespace app::cornerbutton
