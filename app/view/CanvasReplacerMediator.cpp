/*
 * Drives the replacer from the canvas model's signals, the navigator's transitions and touches on
 * the view. Hiding the canvas makes the view opaque and starts listening for touches; showing it
 * drops that listener and starts a timer that turns the view transparent. At most one such timer
 * is pending, and `cancelHide` withdraws it.
 */
#include "app/view/CanvasReplacerMediator.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

namespace {

// Paired with `this` as the listener's key, to tell apart the two listeners this mediator puts on
// the same navigator signal.
enum Tag : std::size_t { TOUCHABLE_AFTER_TRANSITION, HIDE_AFTER_TRANSITION };

} // namespace

CanvasReplacerMediator::CanvasReplacerMediator(std::shared_ptr<CanvasReplacer> view,
                                               CanvasModel& canvasModel,
                                               LowerDrawerTransition& lowerDrawerTransition,
                                               navigation::StateNavigator& navigator,
                                               tween::Clock& clock)
    : StateMediator(std::move(view)), _canvasModel(canvasModel),
      _lowerDrawerTransition(lowerDrawerTransition), _navigator(navigator), _clock(clock) {}

CanvasReplacerMediator::~CanvasReplacerMediator() {
    // The timer's callback captures `this`, so it must not fire after the mediator is gone.
    cancelHide();
}

void CanvasReplacerMediator::initialize() {
    StateMediator::initialize();
    CanvasReplacer& view = *viewComponent();
    view.setPosition(_canvasModel.position().x, _canvasModel.position().y);
    view.init(_canvasModel.area(), CanvasModel::SNAPSHOT_SCALE);
    // Connected after `init`, since the view ignores a snapshot that arrives before its image
    // exists.
    _connections += _canvasModel.onSnapshotUpdate.connect(
        this, &CanvasReplacerMediator::model_snapshotUpdate_handler);
    _connections += _canvasModel.onVisibilityChanged.connect(
        this, &CanvasReplacerMediator::model_visibilityChanged_handler);
}

void CanvasReplacerMediator::destroy() {
    cancelHide();
}

// Reports the intro as complete at once, but the view takes touches only when the navigator has
// finished the transition.
void CanvasReplacerMediator::intro() {
    viewComponent()->setTouchable(false);
    _touchableAfterTransition = _navigator.onTransitionFinished.connectOnce(
        {this, TOUCHABLE_AFTER_TRANSITION}, [this] { viewComponent()->setTouchable(true); });
    introComplete();
}

void CanvasReplacerMediator::outro() {
    // Connected before the report below, so that a transition finishing within that call is still
    // heard.
    _hideAfterTransition = _navigator.onTransitionFinished.connectOnce(
        {this, HIDE_AFTER_TRANSITION}, [this] { outroComplete(); });
    notifyOutroComplete();
}

void CanvasReplacerMediator::model_snapshotUpdate_handler(
    std::shared_ptr<native::BitmapData> snapshot) {
    viewComponent()->update(snapshot);
}

void CanvasReplacerMediator::model_visibilityChanged_handler(bool isVisible) {
    // A canvas hidden again during the delay must keep its replacer: shown at 0 ms and hidden at
    // 60, the old timer would otherwise blank the view at 100.
    cancelHide();
    CanvasReplacer& view = *viewComponent();
    if (!isVisible) {
        view.setAlpha(1);
        _touchConnection =
            view.onTouch().connect(this, &CanvasReplacerMediator::view_touch_handler);
        return;
    }
    // Touches stop counting at once, although the picture stays up until the timer fires.
    _touchConnection.disconnect();
    _hideTimer = _clock.setTimeout(HIDE_DELAY_MS, [this] {
        // The timer has fired, so its id is forgotten and `cancelHide` finds nothing to cancel.
        _hideTimer = {};
        viewComponent()->setAlpha(0);
    });
}

// Only with the drawer fully open: a touch while it still slides does nothing.
void CanvasReplacerMediator::view_touch_handler(const gpu::TouchEvent& event) {
    if (_lowerDrawerTransition.status() != LowerDrawerTransition::OPEN_COMPLETE) {
        return;
    }
    if (event.phase != gpu::TouchPhase::Began || !event.interactsWith(*viewComponent())) {
        return;
    }
    if (!_canvasModel.visible()) {
        _canvasModel.showAndAttachToExistingInput();
    }
}

void CanvasReplacerMediator::cancelHide() {
    if (_hideTimer) {
        _clock.cancel(_hideTimer);
        _hideTimer = {};
    }
}

} // namespace app
