#pragma once
// A button made of a cross-fader: two frames (two looks of the button), its fader the only child
// besides what subclasses add. The owner switches the look with `showFrame1`, `showFrame2` or
// `toggle`, a one-second fade unless told otherwise; a tap only triggers.
//
// Use it through `components::CrossFaderButton` (GPU) and `components::surface::CrossFaderButton`
// (native).

#include "app/view/components/BasicCrossFaderVisual.h"
#include "app/view/components/BasicSuperSimpleButton.h"

namespace components {

template <typename Layer> class BasicCrossFaderButton : public BasicSuperSimpleButton<Layer> {
public:
    using Visual = BasicCrossFaderVisual<Layer>;
    using ObjectPtr = typename Visual::ObjectPtr;

    static constexpr double DEFAULT_FADE_TIME = 1.0; // seconds

    BasicCrossFaderButton(gestures::GestureManager& gestures, tween::Tweens& tweens,
                          ObjectPtr frame1, ObjectPtr frame2,
                          std::unique_ptr<gestures::Gesture> gesture = nullptr);

    void showFrame1(double time = DEFAULT_FADE_TIME) { _fader->showFrame1(time); }
    void showFrame2(double time = DEFAULT_FADE_TIME) { _fader->showFrame2(time); }
    void toggle(double time = DEFAULT_FADE_TIME) { _fader->toggle(time); }

    const std::shared_ptr<Visual>& fader() const { return _fader; }

private:
    std::shared_ptr<Visual> _fader;
};

extern template class BasicCrossFaderButton<GpuLayer>;
extern template class BasicCrossFaderButton<NativeLayer>;

} // namespace components
