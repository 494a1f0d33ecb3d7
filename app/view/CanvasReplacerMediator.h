#pragma once
// Shows the canvas replacer while the canvas is hidden: at once when the canvas model hides
// the canvas, and gone 100 ms after it shows again, so the picture is never missing. While the
// lower drawer is fully open, a finger that goes down on the replacer brings the canvas back
// and paints on under that finger.

#include "app/Settings.h"
#include "app/view/CanvasReplacer.h"

#include "framework/basis/StateMediator.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"
#include "platform/tween/Clock.h"

#include <memory>

namespace native {
class BitmapData;
} // namespace native

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace app {

class CanvasModel;
class LowerDrawerTransition;

class CanvasReplacerMediator : public framework::StateMediator<CanvasReplacer> {
public:
    static constexpr double HIDE_DELAY_MS = Settings::CANVAS_HIDE_DELAY;

    using Dependencies =
        inject::Deps<CanvasModel, LowerDrawerTransition, navigation::StateNavigator, tween::Clock>;

    // Everything but the view outlives the mediator.
    CanvasReplacerMediator(std::shared_ptr<CanvasReplacer> view, CanvasModel& canvasModel,
                           LowerDrawerTransition& lowerDrawerTransition,
                           navigation::StateNavigator& navigator, tween::Clock& clock);
    ~CanvasReplacerMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

private:
    void model_snapshotUpdate_handler(std::shared_ptr<native::BitmapData> snapshot);
    void model_visibilityChanged_handler(bool isVisible);
    void view_touch_handler(const gpu::TouchEvent& event);
    void cancelHide();

    CanvasModel& _canvasModel;
    LowerDrawerTransition& _lowerDrawerTransition;
    navigation::StateNavigator& _navigator;
    tween::Clock& _clock;
    tween::TimerId _hideTimer;
    signals::ConnectionList _connections;
    // Only while the canvas is hidden.
    signals::Connection _touchConnection;
    signals::Connection _touchableAfterTransition;
    signals::Connection _hideAfterTransition;
};

} // namespace app
