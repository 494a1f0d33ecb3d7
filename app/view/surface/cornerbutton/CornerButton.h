#pragma once
// The button in a top corner of the home, painting and help screens, on the native overlay:
// settings at the top-left, close at the top-right, one shown at a time. Its mediator places
// the view at the visible top-left corner, calls `init` once, picks the button for each state
// and passes on the selected character's theme.
//
// A swap shrinks and fades the shown button out while the new one grows in a little later; a
// new swap takes over from a running one. A tap on a button dispatches its signal; a button
// takes no taps from the start of its fade-out until it is made active again.

#include "app/view/surface/components/CrossFaderButton.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/native/Sprite.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <vector>

namespace gestures {
class GestureManager;
} // namespace gestures

namespace tween {
class Tweens;
} // namespace tween

namespace app {

namespace cornerbutton {
class CloseButton;
class SettingsButton;
} // namespace cornerbutton

class CornerButton : public native::Sprite {
public:
    using Button = components::surface::CrossFaderButton;

    // Each button's origin stands this far from its corner of the area (top and side).
    static constexpr double INSET_X = 140;
    static constexpr double INSET_Y = 120;
    // A hidden button's scale: it grows from here to 1 as it comes in.
    static constexpr double HIDDEN_SCALE = 1.2;
    static constexpr double OUT_TIME = 0.5;
    static constexpr double IN_DELAY = 0.2;
    static constexpr double IN_TIME = 0.5;

    // The manager and the tweens outlive the view.
    using Dependencies = inject::Deps<gestures::GestureManager, tween::Tweens>;

    CornerButton(gestures::GestureManager& gestures, tween::Tweens& tweens);
    ~CornerButton() override;

    // Builds the two buttons once, hidden, within `area` (in the view's coordinates).
    void init(const native::Rectangle& area);
    void showSetting();
    void showClose();
    // The theme: the shown button fades to it over the cross-fade's default time, the others
    // switch at once.
    void goPink();
    void goBlue();

    const std::shared_ptr<cornerbutton::SettingsButton>& settingsButton() const {
        return _settingsBtn;
    }
    const std::shared_ptr<cornerbutton::CloseButton>& closeButton() const { return _closeBtn; }
    // None before the first choice.
    const std::shared_ptr<Button>& activeButton() const { return _activeBtn; }

    signals::Signal<> onSettingsClick;
    signals::Signal<> onCloseClick;

private:
    void addButton(const std::shared_ptr<Button>& button, double x);
    void show(const std::shared_ptr<Button>& button);
    void fadeOut(const std::shared_ptr<Button>& button);
    void fadeIn(const std::shared_ptr<Button>& button);
    void
    button_trigger_handler(components::BasicSuperSimpleButton<components::NativeLayer>& button);

    gestures::GestureManager& _gestures;
    tween::Tweens& _tweens;
    std::shared_ptr<cornerbutton::SettingsButton> _settingsBtn;
    std::shared_ptr<cornerbutton::CloseButton> _closeBtn;
    std::vector<std::shared_ptr<Button>> _btns;
    std::shared_ptr<Button> _activeBtn;
    signals::ConnectionList _buttonConnections;
};

} // namespace app
