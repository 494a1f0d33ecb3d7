#pragma once
// Connects the motivation animation to the app. The state map makes it with its view on the
// first entry of the painting state; both live as long as the app. It places the view at the
// stage's bottom-left corner and, while the painting state is shown, plays an encouragement
// every 30 to 60 seconds, each delay drawn anew and counted from the start of the last one.
//
// Choosing a character while painting plays that character's encouragement at once. The view
// hides while a modal lies over the painting state, but its countdown goes on. While the app is
// deactivated nothing is pending; on activation the countdown starts again from a new delay.
// Leaving the painting state stops the countdown and hides the view at once; a running
// animation runs on unseen, and its voice still plays.

#include "app/view/surface/motivation/MotivationAnimation.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/inject/StateRoles.h"
#include "platform/signals/Connection.h"
#include "platform/tween/Clock.h"

#include <memory>
#include <string>

namespace framework {
class IDeviceBehaviourModel;
} // namespace framework

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace app {

class CharacterModel;
class CharacterSelectionChanged;
class ResolutionModel;

class MotivationAnimationMediator : public framework::StateMediator<MotivationAnimation>,
                                    public inject::UpdateBehaviour {
public:
    static constexpr int MIN_DELAY_MS = 30000;
    static constexpr int MAX_DELAY_MS = 60000;

    using Dependencies =
        inject::Deps<ResolutionModel, framework::IDeviceBehaviourModel, CharacterModel,
                     CharacterSelectionChanged, navigation::StateNavigator, tween::Clock>;

    // Everything but the view outlives the mediator.
    MotivationAnimationMediator(std::shared_ptr<MotivationAnimation> view,
                                const ResolutionModel& resolution,
                                framework::IDeviceBehaviourModel& deviceBehaviour,
                                const CharacterModel& characterModel,
                                CharacterSelectionChanged& characterSelectionChanged,
                                const navigation::StateNavigator& navigator, tween::Clock& clock);
    ~MotivationAnimationMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outroComplete() override;
    void updateState(const std::string& truncated, const std::string& full) override;

    bool isOnRepeat() const { return _isOnRepeat; }
    bool hasPendingPlay() const { return static_cast<bool>(_playTimeout); }

private:
    void arm();
    void cancelTimeout();
    void timeout_handler();
    void useCharacter(const std::string& id);
    void characterSelectionChanged_handler(const std::string& id);
    void device_activate_handler();
    void device_deactivate_handler();

    const ResolutionModel& _resolution;
    framework::IDeviceBehaviourModel& _deviceBehaviour;
    const CharacterModel& _characterModel;
    CharacterSelectionChanged& _characterSelectionChanged;
    const navigation::StateNavigator& _navigator;
    tween::Clock& _clock;
    bool _isOnRepeat = false;
    tween::TimerId _playTimeout;
    signals::ConnectionList _connections;
    signals::Connection _characterConnection;
};

} // namespace app
