/*
 * Carries taps from the view to the navigator or the store, and store changes back to the view. A
 * tap on Sound only writes the volume; the row changes when the store's SET event arrives, so a
 * tap and a write from elsewhere take the same path. initialize builds the view before it connects
 * anything, and destroy undoes both kinds of listening.
 */
#include "app/view/modal/settings/SettingsModalMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/ids/SecId.h"
#include "app/model/ids/UserDataId.h"
#include "framework/basis/IPersistantDataModel.h"
#include "framework/basis/PersistantDataModelEvent.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"

#include <variant>

namespace app {

namespace {

const std::string VOLUME(UserDataId::VOLUME);

} // namespace

SettingsModalMediator::SettingsModalMediator(std::shared_ptr<SettingsModal> view,
                                             ResolutionModel& resolution,
                                             navigation::StateNavigator& navigator,
                                             framework::IPersistantDataModel& userData,
                                             inject::EventBus& eventBus,
                                             navigation::StateHistory& history)
    : StateMediator(std::move(view)), _resolution(resolution), _navigator(navigator),
      _userData(userData), _history(history), _eventMap(eventBus) {}

void SettingsModalMediator::initialize() {
    StateMediator::initialize();
    SettingsModal& view = *viewComponent();
    // The first mute state is read here because the SET listener mapped below hears only later
    // changes.
    view.init(isMuted(), _resolution.getAdjustedStageArea(), _resolution.getActualPosition());
    _connections += view.onHomeClick.connect(this, &SettingsModalMediator::home_click_handler);
    _connections += view.onHelpClick.connect(this, &SettingsModalMediator::help_click_handler);
    _connections += view.onSoundClick.connect(this, &SettingsModalMediator::sound_click_handler);
    _eventMap.mapListener(
        framework::PersistantDataModelEvent::SET,
        [this](const inject::Event& event) { persistantData_set_handler(event); });
}

void SettingsModalMediator::destroy() {
    // Both kinds of handler call into this object, so signals and events are let go together.
    _connections.clear();
    _eventMap.unmapListeners();
}

// The history has recorded the settings state before the intros run; dropping it here keeps
// a step back from landing on the panel again.
void SettingsModalMediator::intro() {
    StateMediator::intro();
    viewComponent()->intro();
    _history.clear();
}

void SettingsModalMediator::outro() {
    // The state change is reported as complete from the tween's end, not when this call returns.
    viewComponent()->outro([this] { outroComplete(); });
}

void SettingsModalMediator::home_click_handler() {
    _navigator.request(SecId::HOME_SCREEN);
}

void SettingsModalMediator::help_click_handler() {
    _navigator.request(SecId::HELP_SCREEN);
}

void SettingsModalMediator::sound_click_handler() {
    // A stored level is not remembered: 0.4 becomes 0 on one tap and 1 on the next.
    _userData.setValue(VOLUME, storedVolume() > 0 ? 0.0 : 1.0);
}

void SettingsModalMediator::persistantData_set_handler(const inject::Event& event) {
    const auto* change = event.payloadOrNull<framework::PersistantDataModelEvent>();
    // The payload is null when the event carries another type, and SET also comes for other ids;
    // neither concerns the row.
    if (change == nullptr || change->id != VOLUME) {
        return;
    }
    // Reads the store again instead of the event, so the rule in isMuted decides here as it does
    // at set-up.
    viewComponent()->setMuted(isMuted());
}

double SettingsModalMediator::storedVolume() const {
    const runtime::StoreValue value = _userData.getValue(VOLUME);
    // get_if matches a double exactly and converts nothing, so a value held as another type reads
    // as 0.
    const double* volume = std::get_if<double>(&value);
    return volume != nullptr ? *volume : 0.0;
}

bool SettingsModalMediator::isMuted() const {
    const runtime::StoreValue value = _userData.getValue(VOLUME);
    const double* volume = std::get_if<double>(&value);
    // Checks the pointer itself, because storedVolume also gives 0 when no number is stored, and
    // that must not count as muted.
    return volume != nullptr && *volume == 0;
}

} // namespace app
