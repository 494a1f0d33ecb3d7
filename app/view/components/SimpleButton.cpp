/*
 * Passes the gesture to the base and stacks the given display objects as children, background
 * first so that the icon draws over it.
 */
#include "app/view/components/SimpleButton.h"

namespace components {

SimpleButton::SimpleButton(gestures::GestureManager& gestures, gpu::DisplayObjectPtr bg,
                           gpu::DisplayObjectPtr icon, std::unique_ptr<gestures::Gesture> gesture)
    : SuperSimpleButton(gestures, std::move(gesture)), _bg(std::move(bg)), _icon(std::move(icon)) {
    // Either part may be null and is then simply not added.
    if (_bg != nullptr) {
        addChild(_bg);
    }
    if (_icon != nullptr) {
        addChild(_icon);
    }
}

} // namespace components
