#pragma once
// Runs once the boot is complete: reports how long the start took, starts the navigator at the
// root and requests the splash, then takes the launch image and the progress clip away.

#include "framework/skyframe/StartupCompleteCommand.h"
#include "platform/inject/Dependencies.h"

namespace framework {
class IAppRoot;
class ITracker;
} // namespace framework
namespace navigation {
class StateNavigator;
}
namespace tween {
class Clock;
}

namespace app {

class PostBootCommand : public framework::StartupCompleteCommand {
public:
    static constexpr const char* SPLASH_STATE = "/bg/splash/";

    using Dependencies = inject::Deps<framework::IAppRoot, framework::ITracker,
                                      navigation::StateNavigator, tween::Clock>;

    // The clock counts the app's time from the runtime's start of it.
    PostBootCommand(framework::IAppRoot& root, framework::ITracker& tracker,
                    navigation::StateNavigator& navigator, const tween::Clock& clock)
        : StartupCompleteCommand(root), _tracker(tracker), _navigator(navigator), _clock(clock) {}

    void execute() override;

private:
    framework::ITracker& _tracker;
    navigation::StateNavigator& _navigator;
    const tween::Clock& _clock;
};

} // namespace app
