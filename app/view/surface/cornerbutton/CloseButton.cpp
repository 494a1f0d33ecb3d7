/*
 * Builds the close icon's two looks as separate sprites, each stopped at its own frame, for the
 * base class to switch between.
 */
#include "app/view/surface/cornerbutton/CloseButton.h"

#include "app/assets/clips/ui/CloseFC.h"
#include "app/view/surface/cornerbutton/CornerButtonFrame.h"

namespace app::cornerbutton {

CloseButton::CloseButton(gestures::GestureManager& gestures, tween::Tweens& tweens)
    : BasicCrossFaderButton(gestures, tweens, cornerframe::make<CloseFC>(1),
                            cornerframe::make<CloseFC>(2)) {}

} // namespace app::cornerbutton
