#pragma once
// Runs the intro once: the state map makes it with the view at boot. It gives the view the clip
// clock and places it at the visible centre. On entering it starts the view and the spoken
// greeting; when the clip ends it completes the transition in and requests the home screen. On
// leaving it completes at once and disposes the view.
//
// The intro cannot be shown twice (its clip is gone once disposed), so on entering it drops its
// own entry from the history: no step back ever leads to it.

#include "app/view/surface/intro/IntroAnimation.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/signals/Connection.h"

#include <memory>

namespace assets {
class SoundAssets;
}
namespace framework {
class NativePacer;
}
namespace navigation {
class StateHistory;
class StateNavigator;
} // namespace navigation

namespace app {

class ResolutionModel;

class IntroAnimationMediator : public framework::StateMediator<IntroAnimation> {
public:
    static constexpr double GREETING_DELAY_MS = 250;
    static constexpr const char* NEXT_STATE = "/bg/home_screen/";

    using Dependencies =
        inject::Deps<ResolutionModel, navigation::StateNavigator, navigation::StateHistory,
                     assets::SoundAssets, framework::NativePacer>;

    // Everything but the view outlives the mediator.
    IntroAnimationMediator(std::shared_ptr<IntroAnimation> view, ResolutionModel& resolution,
                           navigation::StateNavigator& navigator, navigation::StateHistory& history,
                           assets::SoundAssets& sounds, framework::NativePacer& pacer);

    void initialize() override;
    void destroy() override;
    void intro() override;
    void introComplete() override;
    void outroComplete() override;

private:
    void view_introComplete_handler();

    ResolutionModel& _resolution;
    navigation::StateNavigator& _navigator;
    navigation::StateHistory& _history;
    assets::SoundAssets& _sounds;
    framework::NativePacer& _pacer;
    signals::Connection _viewIntroComplete;
};

} // namespace app
