/*
 * Ties the room to the navigator's visits: it places and builds the view once, fills it on each
 * entry and empties it after each exit. Entry listens for save results, resets the room, loads a
 * snapshot and schedules the pan. Exit is in two steps, since the view is cleared and
 * `outroComplete` called only when the navigator reports its transition finished.
 */
#include "app/view/done/DoneScreenMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/signals/service/SaveCurrentImageResult.h"
#include "platform/gpu/Juggler.h"
#include "platform/native/BitmapData.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"

namespace app {

DoneScreenMediator::DoneScreenMediator(std::shared_ptr<DoneScreen> view,
                                       const ResolutionModel& resolution, gpu::Juggler& juggler,
                                       navigation::StateNavigator& navigator,
                                       const CanvasModel& canvasModel,
                                       SaveCurrentImageResult& saveResult, tween::Clock& clock)
    : StateMediator(std::move(view)), _resolution(resolution), _juggler(juggler),
      _navigator(navigator), _canvasModel(canvasModel), _saveResult(saveResult), _clock(clock) {}

DoneScreenMediator::~DoneScreenMediator() {
    destroy();
}

void DoneScreenMediator::initialize() {
    StateMediator::initialize();
    DoneScreen& view = *viewComponent();
    view.jug = &_juggler;
    const native::Point position = _resolution.getActualPosition("center", "bottom");
    view.setPosition(position.x, position.y);
    // The same `IMAGE_SCALE` goes to the snapshot in `intro`; the frame fits the picture only
    // while the two agree.
    view.init(_resolution.getAdjustedStageArea("center", "bottom", AREA_BORDER),
              _canvasModel.area(), IMAGE_SCALE);
}

// The delayed call captures `this`, so it must be killed before the mediator goes; the destructor
// runs this too.
void DoneScreenMediator::destroy() {
    _saveConnection.disconnect();
    _leaveConnection.disconnect();
    _delayedIntro.kill();
}

void DoneScreenMediator::intro() {
    // A leave still waiting for its transition must not clear this visit.
    _leaveConnection.disconnect();
    DoneScreen& view = *viewComponent();
    _saveConnection = _saveResult.connect(this, &DoneScreenMediator::saveResult_handler);
    // Back to the floor view before the room shows, not 0.2 s later when the intro starts.
    view.resetIntro();
    view.setPicture(_canvasModel.getCompleteSnapshot(IMAGE_SCALE, false));
    StateMediator::intro();
    _delayedIntro.kill();
    _delayedIntro = _clock.tweens().delayedCall(INTRO_DELAY, [this] { viewComponent()->intro(); });
}

// The listener goes on before the report, which may finish the transition within the call.
void DoneScreenMediator::outro() {
    // A save that finishes from here on no longer pops the plate.
    _saveConnection.disconnect();
    _leaveConnection = _navigator.onTransitionFinished.connectOnce(
        this, &DoneScreenMediator::transitionFinished_handler);
    notifyOutroComplete();
}

void DoneScreenMediator::transitionFinished_handler() {
    // A visit left within the intro delay would otherwise start the pan after the room was
    // cleared.
    _delayedIntro.kill();
    DoneScreen& view = *viewComponent();
    view.resetIntro();
    view.clear();
    outroComplete();
}

void DoneScreenMediator::saveResult_handler(bool isSaved) {
    if (isSaved) {
        viewComponent()->showSavedMessage();
    }
}

} // namespace app
