#pragma once
// The base of every button: a container of either display layer that turns one recognised
// gesture into `onTrigger`, which carries the button itself.
//
// The gesture is the one given at construction (a tap on some other target, say) or else a tap
// with the gesture library's defaults on the button itself. The button owns it; the gesture
// manager hands it the touches. `enabled` is the gesture's own switch: a disabled button
// recognises nothing, so it triggers nothing, and looks no different.
//
// Subclasses that act before the listeners (a toggle flipping its skin) override
// `gesture_recognized_handler` and call the base to dispatch; one whose look follows the switch
// overrides `setEnabled` and calls the base. Use it through the aliases
// `components::SuperSimpleButton` (GPU) and `components::surface::SuperSimpleButton` (native).
// Always held by std::shared_ptr, like every display object.

#include "app/view/components/DisplayLayer.h"
// Whole, not declared: a caller's default `nullptr` gesture is destroyed at the call site.
#include "platform/gestures/Gesture.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace components {

template <typename Layer> class BasicSuperSimpleButton : public Layer::Container {
public:
    // The manager must be the app's, set up before the first touch; it outlives its use here.
    explicit BasicSuperSimpleButton(gestures::GestureManager& gestures,
                                    std::unique_ptr<gestures::Gesture> gesture = nullptr);
    ~BasicSuperSimpleButton() override;

    // Dispatched with the button (its most derived object) when its gesture is recognised.
    signals::Signal<BasicSuperSimpleButton&>& onTrigger() { return _onTrigger; }

    bool enabled() const;
    virtual void setEnabled(bool v);
    const gestures::Gesture& gesture() const { return *_gesture; }

protected:
    virtual void gesture_recognized_handler(gestures::Gesture& gesture);

private:
    // Declared before the gesture, so the gesture and its listener go first.
    signals::Signal<BasicSuperSimpleButton&> _onTrigger;
    std::unique_ptr<gestures::Gesture> _gesture;
};

extern template class BasicSuperSimpleButton<GpuLayer>;
extern template class BasicSuperSimpleButton<NativeLayer>;

} // namespace components
