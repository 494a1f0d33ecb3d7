#pragma once
// A GPU button of a background with an optional icon over it (the top drawer's DONE item). It
// only shows them: the tap, the trigger and the enabled switch are the SuperSimpleButton's.

#include "app/view/components/SuperSimpleButton.h"

namespace components {

class SimpleButton : public SuperSimpleButton {
public:
    SimpleButton(gestures::GestureManager& gestures, gpu::DisplayObjectPtr bg,
                 gpu::DisplayObjectPtr icon = nullptr,
                 std::unique_ptr<gestures::Gesture> gesture = nullptr);

    const gpu::DisplayObjectPtr& bg() const { return _bg; }
    // Null when the button has none.
    const gpu::DisplayObjectPtr& icon() const { return _icon; }

private:
    gpu::DisplayObjectPtr _bg;
    gpu::DisplayObjectPtr _icon;
};

} // namespace components
