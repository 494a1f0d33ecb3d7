/*
 * Times the splash: the fade-in and a delayed request start together, and the request moves the
 * app on. On the way out the view's fade decides when the state is done, since `outroComplete`
 * runs from its completion.
 */
#include "app/view/surface/splash/SplashScreenMediator.h"

#include "app/model/ResolutionModel.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"
#include "platform/tween/Clock.h"

namespace app {

SplashScreenMediator::SplashScreenMediator(std::shared_ptr<SplashScreen> view,
                                           ResolutionModel& resolution,
                                           navigation::StateNavigator& navigator,
                                           navigation::StateHistory& history, tween::Clock& clock)
    : StateMediator(std::move(view)), _resolution(resolution), _navigator(navigator),
      _history(history), _clock(clock) {}

// The pending request calls back into this mediator.
SplashScreenMediator::~SplashScreenMediator() {
    _nextRequest.kill();
}

void SplashScreenMediator::initialize() {
    StateMediator::initialize();
    SplashScreen& view = *viewComponent();
    const native::Point centre = _resolution.getActualPosition();
    view.setPosition(centre.x, centre.y);
    view.init();
}

void SplashScreenMediator::destroy() {
    _nextRequest.kill();
}

void SplashScreenMediator::intro() {
    // The splash is disposed when left, so no step back may lead to it.
    _history.clear();
    StateMediator::intro();
    viewComponent()->intro();
    _nextRequest.kill();
    _nextRequest =
        _clock.tweens().delayedCall(NEXT_DELAY, [this] { _navigator.request(NEXT_STATE); });
}

void SplashScreenMediator::outro() {
    // If something else leads away first, the delayed request must not fire afterwards and pull
    // the app to NEXT_STATE.
    _nextRequest.kill();
    viewComponent()->outro([this] { outroComplete(); });
}

void SplashScreenMediator::outroComplete() {
    // Reached from the fade's own completion callback, so the view kills its fade handle while
    // that callback is still running.
    viewComponent()->dispose();
    StateMediator::outroComplete();
}

} // namespace app
