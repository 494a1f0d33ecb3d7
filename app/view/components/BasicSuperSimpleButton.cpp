/*
 * Connects one gesture to the button's own signal for both display layers. The constructor lets
 * the layer prepare the container, settles on the given gesture or a tap on the button itself,
 * then listens to it; a recognition passes through the virtual handler to the trigger's listeners.
 * The enabled state lives in the gesture alone, with no copy here to keep in step.
 */
#include "app/view/components/BasicSuperSimpleButton.h"

#include "platform/gestures/DisplayListAdapter.h"
#include "platform/gestures/TapGesture.h"

namespace components {

template <typename Layer>
BasicSuperSimpleButton<Layer>::BasicSuperSimpleButton(gestures::GestureManager& gestures,
                                                      std::unique_ptr<gestures::Gesture> gesture)
    : _gesture(std::move(gesture)) {
    Layer::prepareButton(*this);
    if (_gesture == nullptr) {
        // The button owns its own tap, so the tap may borrow the button as its target.
        _gesture = std::make_unique<gestures::TapGesture>(gestures, gestures::borrowTarget(*this));
    }
    _gesture->onRecognized().add(this, &BasicSuperSimpleButton::gesture_recognized_handler);
}

template <typename Layer> BasicSuperSimpleButton<Layer>::~BasicSuperSimpleButton() = default;

template <typename Layer> bool BasicSuperSimpleButton<Layer>::enabled() const {
    return _gesture->enabled();
}

template <typename Layer> void BasicSuperSimpleButton<Layer>::setEnabled(bool v) {
    _gesture->setEnabled(v);
}

template <typename Layer>
void BasicSuperSimpleButton<Layer>::gesture_recognized_handler(gestures::Gesture&) {
    _onTrigger.dispatch(*this);
}

// The template bodies are in this file, so a further layer needs its own line here.
template class BasicSuperSimpleButton<GpuLayer>;
template class BasicSuperSimpleButton<NativeLayer>;

} // namespace components
