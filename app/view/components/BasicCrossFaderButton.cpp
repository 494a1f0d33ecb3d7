/*
 * Builds the button around a fader made from the two frames and added as its child; the gesture
 * goes to the base class.
 */
#include "app/view/components/BasicCrossFaderButton.h"

namespace components {

template <typename Layer>
BasicCrossFaderButton<Layer>::BasicCrossFaderButton(gestures::GestureManager& gestures,
                                                    tween::Tweens& tweens, ObjectPtr frame1,
                                                    ObjectPtr frame2,
                                                    std::unique_ptr<gestures::Gesture> gesture)
    : BasicSuperSimpleButton<Layer>(gestures, std::move(gesture)),
      _fader(std::make_shared<Visual>(tweens, std::move(frame1), std::move(frame2))) {
    this->addChild(_fader);
}

// The constructor's body is visible only here, so these lines supply the code the header declares
// extern; another layer would need its own pair.
template class BasicCrossFaderButton<GpuLayer>;
template class BasicCrossFaderButton<NativeLayer>;

} // namespace components
