/*
 * Connects the intro view to navigation: setup in `initialize`, the run in `intro`, teardown in
 * `outroComplete`. The view's end signal drives the way out: it leads to `introComplete`, which
 * requests the next state. The transition in therefore stays open for as long as the clip plays.
 */
#include "app/view/surface/intro/IntroAnimationMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/ids/SndId.h"
#include "framework/assets/SoundAssets.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

IntroAnimationMediator::IntroAnimationMediator(std::shared_ptr<IntroAnimation> view,
                                               ResolutionModel& resolution,
                                               navigation::StateNavigator& navigator,
                                               navigation::StateHistory& history,
                                               assets::SoundAssets& sounds,
                                               framework::NativePacer& pacer)
    : StateMediator(std::move(view)), _resolution(resolution), _navigator(navigator),
      _history(history), _sounds(sounds), _pacer(pacer) {}

void IntroAnimationMediator::initialize() {
    StateMediator::initialize();
    IntroAnimation& view = *viewComponent();
    view.jug = &_pacer;
    const native::Point centre = _resolution.getActualPosition();
    view.setPosition(centre.x, centre.y);
    view.init(_resolution.getAdjustedStageArea());
}

void IntroAnimationMediator::destroy() {
    _viewIntroComplete.disconnect();
}

void IntroAnimationMediator::intro() {
    _history.clear();
    IntroAnimation& view = *viewComponent();
    _viewIntroComplete.disconnect();
    // Connected before the view starts, because `view.intro()` dispatches the end within the call
    // when its movie or clock is missing; a later connection would miss it and the home screen
    // would not be requested.
    _viewIntroComplete =
        view.onIntroComplete.connectOnce(this, &IntroAnimationMediator::view_introComplete_handler);
    _sounds.getGroup(std::string(SndId::VOICE)).play(SndId::M(55), GREETING_DELAY_MS);
    view.intro();
}

void IntroAnimationMediator::view_introComplete_handler() {
    introComplete();
}

void IntroAnimationMediator::introComplete() {
    StateMediator::introComplete();
    _navigator.request(NEXT_STATE);
}

void IntroAnimationMediator::outroComplete() {
    // If the state is left before the clip ends, no late signal can request the home screen.
    _viewIntroComplete.disconnect();
    viewComponent()->dispose();
    StateMediator::outroComplete();
}

} // namespace app
