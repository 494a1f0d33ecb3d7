#pragma once
// A GPU button with two skins that shows its selection by cross-fading to the selected skin and
// bobbing: the items of the scroll lists, the top drawer's categories.
//
// Selected means the selected skin (frame 2) is the fader's target. A tap on the button (its
// gesture is always the tap on itself) first toggles the skins over `defaultSwitchTime` when
// `autoToggle` is on, without a bob, and then dispatches `onTrigger` with the toggle button, so
// a listener reading `selected` sees the new state. With `autoToggle` off the owner decides:
// it calls `setSelected`, which bobs on selection when `bobOnSelect` is on.
//
// The bob moves the button right by `bobStrength` (units of its parent) over 0.25 s, easing in,
// then back over 0.15 s with a slight overshoot. Its timeline is built at the first bob, with
// the x and the strength of that moment, and restarted from its beginning by every later bob.

#include "app/view/components/CrossFaderButton.h"

#include <cstdint>
#include <memory>

namespace tween {
class Timeline;
}

namespace components {

class ToggleCrossFaderButton : public CrossFaderButton {
public:
    static constexpr double DEFAULT_SWITCH_TIME = 0.3; // seconds
    static constexpr std::int32_t DEFAULT_BOB_STRENGTH = 100;
    static constexpr double BOB_OUT_TIME = 0.25;
    static constexpr double BOB_BACK_TIME = 0.15;

    ToggleCrossFaderButton(gestures::GestureManager& gestures, tween::Tweens& tweens,
                           gpu::DisplayObjectPtr defaultSkin, gpu::DisplayObjectPtr selectedSkin,
                           bool autoToggle = true, double defaultSwitchTime = DEFAULT_SWITCH_TIME);
    ~ToggleCrossFaderButton() override;

    bool selected() const { return fader()->isShowingFrame2(); }
    // Over `defaultSwitchTime`.
    void setSelected(bool value) { setSelected(value, _defaultSwitchTime); }
    // Selecting bobs (when `bobOnSelect`), also a button that is selected already.
    void setSelected(bool value, double switchTime);

    double defaultSwitchTime() const { return _defaultSwitchTime; }
    void setDefaultSwitchTime(double seconds) { _defaultSwitchTime = seconds; }
    bool autoToggle() const { return _autoToggle; }
    void setAutoToggle(bool v) { _autoToggle = v; }

    void bob();

    bool bobOnSelect = true;
    std::int32_t bobStrength = DEFAULT_BOB_STRENGTH;

protected:
    void gesture_recognized_handler(gestures::Gesture& gesture) override;

private:
    void buildBob();

    tween::Tweens& _tweens;
    double _defaultSwitchTime;
    bool _autoToggle;
    std::unique_ptr<tween::Timeline> _bob;
};

} // namespace components
