/*
 * A tap may flip the skins before the base handler dispatches the trigger, while `setSelected`
 * picks a side directly and may add a bob. Both routes move the same fader, which also answers
 * `selected`, so no separate flag has to be kept in step. The bob is a separate timeline that
 * moves only x.
 */
#include "app/view/components/ToggleCrossFaderButton.h"

#include "platform/tween/Timeline.h"

namespace components {

ToggleCrossFaderButton::ToggleCrossFaderButton(gestures::GestureManager& gestures,
                                               tween::Tweens& tweens,
                                               gpu::DisplayObjectPtr defaultSkin,
                                               gpu::DisplayObjectPtr selectedSkin, bool autoToggle,
                                               double defaultSwitchTime)
    : CrossFaderButton(gestures, tweens, std::move(defaultSkin), std::move(selectedSkin)),
      _tweens(tweens), _defaultSwitchTime(defaultSwitchTime), _autoToggle(autoToggle) {}

// Defined here because the header only declares Timeline, and the unique_ptr needs the whole type
// to destroy it.
ToggleCrossFaderButton::~ToggleCrossFaderButton() = default;

void ToggleCrossFaderButton::setSelected(bool value, double switchTime) {
    if (!value) {
        showFrame1(switchTime);
        return;
    }
    showFrame2(switchTime);
    if (bobOnSelect) {
        bob();
    }
}

void ToggleCrossFaderButton::bob() {
    if (_bob == nullptr) {
        buildBob();
        return;
    }
    _bob->restart();
}

void ToggleCrossFaderButton::buildBob() {
    // Built on the engine it plays at once; the timeline is ours, so its setters may use `this`.
    _bob = std::make_unique<tween::Timeline>(_tweens);
    // `weak_from_this` is empty until a shared_ptr owns the button, so this target cannot be made
    // in the constructor.
    const tween::Target self(static_cast<const gpu::DisplayObject*>(this), weak_from_this());
    const auto x = [this] { return this->x(); };
    const auto setX = [this](double v) { this->setX(v); };
    const double strength = bobStrength;
    tween::TweenOptions out;
    out.ease = &tween::Ease::quadIn;
    // Both moves are relative: with a strength of 100, a button at x 40 goes to 140 and then back
    // to 40.
    _bob->add(tween::to(self, BOB_OUT_TIME, {{"x", x, setX, strength, true}}, std::move(out)));
    tween::TweenOptions back;
    back.ease = &tween::Ease::backOut;
    _bob->add(tween::to(self, BOB_BACK_TIME, {{"x", x, setX, -strength, true}}, std::move(back)));
}

void ToggleCrossFaderButton::gesture_recognized_handler(gestures::Gesture& gesture) {
    if (_autoToggle) {
        toggle(_defaultSwitchTime);
    }
    CrossFaderButton::gesture_recognized_handler(gesture);
}

} // namespace components
