#pragma once
// Connects the settings panel to the app. The state map makes it with the view on the first
// entry to the settings state; both live as long as the app. Home and Help request their
// screens; Sound switches the stored "VOLUME" between 0 and 1. The Sound row shows what the
// store holds: it reads it at set-up and again on every "SET" of the volume, whoever wrote it.
// Making the sounds follow the stored volume is the volume command's job, not this one's.
//
// Entering drops the settings state from the navigation history, so stepping back never comes
// back to the panel. Leaving completes when the panel has sunk.

#include "app/view/modal/settings/SettingsModal.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/inject/LocalEventMap.h"
#include "platform/signals/Connection.h"

#include <memory>

namespace framework {
class IPersistantDataModel;
}
namespace inject {
class EventBus;
struct Event;
} // namespace inject
namespace navigation {
class StateHistory;
class StateNavigator;
} // namespace navigation

namespace app {

class ResolutionModel;

class SettingsModalMediator : public framework::StateMediator<SettingsModal> {
public:
    using Dependencies =
        inject::Deps<ResolutionModel, navigation::StateNavigator, framework::IPersistantDataModel,
                     inject::EventBus, navigation::StateHistory>;

    // Everything but the view outlives the mediator.
    SettingsModalMediator(std::shared_ptr<SettingsModal> view, ResolutionModel& resolution,
                          navigation::StateNavigator& navigator,
                          framework::IPersistantDataModel& userData, inject::EventBus& eventBus,
                          navigation::StateHistory& history);

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

private:
    void home_click_handler();
    void help_click_handler();
    void sound_click_handler();
    void persistantData_set_handler(const inject::Event& event);
    // Only a stored 0 mutes: nothing stored, or a value that is not a number, is sound on.
    bool isMuted() const;
    double storedVolume() const;

    ResolutionModel& _resolution;
    navigation::StateNavigator& _navigator;
    framework::IPersistantDataModel& _userData;
    navigation::StateHistory& _history;
    inject::LocalEventMap _eventMap;
    signals::ConnectionList _connections;
};

} // namespace app
