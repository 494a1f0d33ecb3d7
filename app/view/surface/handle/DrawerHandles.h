#pragma once
// The tap target that opens and closes the lower drawer, on the native overlay above the
// painting surface. Its mediator places it at the stage's top-right corner, calls `init` once,
// moves it sideways with the drawer and tints its line with the selected character's colour.
//
// A tap on the handle dispatches `onHandleClick`, which the mediator forwards to the app. While
// that dispatch runs the GPU stage takes no touches, so no view beneath reacts to the same tap.
// The curved line along the drawer's edge takes no input: a touch on it falls through.

#include "app/view/surface/components/SuperSimpleButton.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/native/Sprite.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <memory>

namespace gestures {
class GestureManager;
} // namespace gestures

namespace gpu {
class Stage;
} // namespace gpu

namespace tween {
class Tweens;
} // namespace tween

namespace app {

class Curveline01FC;

class DrawerHandles : public native::Sprite {
public:
    static constexpr uint32_t PINK = 0xF35D9C;
    static constexpr uint32_t BLUE = 0x43AECE;
    static constexpr double DEFAULT_TINT_TIME = 0.3;
    // The handle and the line stand this far left of the view's origin: the drawer's width
    // less the part of it that stays on screen when shut.
    static constexpr double HANDLE_X = -340;

    using Dependencies =
        inject::Deps<gestures::GestureManager, tween::Tweens, std::weak_ptr<gpu::Stage>>;

    // The manager and the tweens outlive the view; the GPU stage may go first.
    DrawerHandles(gestures::GestureManager& gestures, tween::Tweens& tweens,
                  std::weak_ptr<gpu::Stage> gpuStage);
    ~DrawerHandles() override;

    // Builds the children once; only the area's height is used.
    void init(const native::Rectangle& area);
    // The line's tint moves to the colour in `time` seconds; 0 sets it at once.
    void goPink(double time = DEFAULT_TINT_TIME);
    void goBlue(double time = DEFAULT_TINT_TIME);

    int width() const { return _width; }
    const std::shared_ptr<components::surface::SuperSimpleButton>& handleButton() const {
        return _handleBtn;
    }
    const std::shared_ptr<Curveline01FC>& line() const { return _line; }

    signals::Signal<> onHandleClick;

protected:
    void handle_click_handler(components::BasicSuperSimpleButton<components::NativeLayer>& button);
    void addClickhandler();

private:
    void tintTo(uint32_t rgb, double time);

    gestures::GestureManager& _gestures;
    tween::Tweens& _tweens;
    std::weak_ptr<gpu::Stage> _gpuStage;
    int _width = 360;
    std::shared_ptr<components::surface::SuperSimpleButton> _handleBtn;
    std::shared_ptr<Curveline01FC> _line;
    signals::Connection _handleClick;
};

} // namespace app
