#pragma once
// Two frames of either display layer, one cross-fading into the other: themed backgrounds, the
// two skins of a button, an icon with two states.
//
// `progress` runs from 0 (frame 1 alone) to 1 (frame 2 alone); in between frame 1 shows at
// 1 − progress and frame 2 at progress, and a frame at alpha 0 is invisible. `showFrame1` and
// `showFrame2` tween the progress over a time in seconds with the tween engine's default ease,
// the incoming frame on top of the outgoing one. The target frame changes when the fade starts,
// so `isShowingFrame2` reads true at once; a new fade takes over from a running one, from where
// it had got to.
//
// Use it through `components::CrossFaderVisual` (GPU) and `components::surface::CrossFaderVisual`
// (native). Always held by std::shared_ptr: its fades hold it weakly and end quietly once it is
// gone.

#include "app/view/components/DisplayLayer.h"
#include "platform/tween/TweenHandle.h"

#include <memory>

namespace tween {
class Tweens;
}

namespace components {

template <typename Layer> class BasicCrossFaderVisual : public Layer::Container {
public:
    using ObjectPtr = std::shared_ptr<typename Layer::Object>;

    // Hides frame 2 and lays frame 1 over it; frame 1 is left as it is. The engine outlives the
    // visual.
    BasicCrossFaderVisual(tween::Tweens& tweens, ObjectPtr frame1, ObjectPtr frame2);
    ~BasicCrossFaderVisual() override;

    // Times in seconds; 0 (or anything not above 0) switches at once.
    void showFrame1(double time);
    void showFrame2(double time);
    // Shows the frame that is not the target.
    void toggle(double time);

    double progress() const { return _progress; }
    // A value outside 0..1 is ignored.
    void setProgress(double p);
    bool isShowingFrame1() const { return _showing1; }
    bool isShowingFrame2() const { return !_showing1; }

    const ObjectPtr& frame1() const { return _obj1; }
    const ObjectPtr& frame2() const { return _obj2; }

private:
    void fadeTo(double target, double time);

    tween::Tweens& _tweens;
    ObjectPtr _obj1;
    ObjectPtr _obj2;
    bool _showing1 = true;
    double _progress = 0;
    tween::TweenHandle _fade;
};

extern template class BasicCrossFaderVisual<GpuLayer>;
extern template class BasicCrossFaderVisual<NativeLayer>;

} // namespace components
