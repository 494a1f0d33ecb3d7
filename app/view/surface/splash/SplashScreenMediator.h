#pragma once
// Runs the splash once: the state map makes it with the view at boot. It places the view at
// the visible centre; on entering it fades the view in and, 5 s later, requests the intro; on
// leaving it fades the view out and disposes it.
//
// The splash cannot be shown twice, so on entering it drops its own entry from the history:
// no step back ever leads to it.

#include "app/view/surface/splash/SplashScreen.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/tween/TweenHandle.h"

#include <memory>

namespace navigation {
class StateHistory;
class StateNavigator;
} // namespace navigation
namespace tween {
class Clock;
}

namespace app {

class ResolutionModel;

class SplashScreenMediator : public framework::StateMediator<SplashScreen> {
public:
    static constexpr double NEXT_DELAY = 5;
    static constexpr const char* NEXT_STATE = "/bg/intro/";

    using Dependencies = inject::Deps<ResolutionModel, navigation::StateNavigator,
                                      navigation::StateHistory, tween::Clock>;

    // Everything but the view outlives the mediator.
    SplashScreenMediator(std::shared_ptr<SplashScreen> view, ResolutionModel& resolution,
                         navigation::StateNavigator& navigator, navigation::StateHistory& history,
                         tween::Clock& clock);
    ~SplashScreenMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;
    void outroComplete() override;

private:
    ResolutionModel& _resolution;
    navigation::StateNavigator& _navigator;
    navigation::StateHistory& _history;
    tween::Clock& _clock;
    tween::TweenHandle _nextRequest;
};

} // namespace app
