/*
 * Plays encouragements at random intervals while its state is shown. One chain drives it: `arm`
 * sets a timeout, and the timeout arms the next one and plays the view. `_isOnRepeat` says that
 * the state wants the chain, `_playTimeout` that a play is pending; the two differ while the app
 * is deactivated. The device signals stay connected from `initialize` to `destroy`, the character
 * signal only from `intro` until the state is left.
 */
#include "app/view/surface/motivation/MotivationAnimationMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "framework/math/Rnd.h"
#include "framework/model/IDeviceBehaviourModel.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

MotivationAnimationMediator::MotivationAnimationMediator(
    std::shared_ptr<MotivationAnimation> view, const ResolutionModel& resolution,
    framework::IDeviceBehaviourModel& deviceBehaviour, const CharacterModel& characterModel,
    CharacterSelectionChanged& characterSelectionChanged,
    const navigation::StateNavigator& navigator, tween::Clock& clock)
    : StateMediator(std::move(view)), _resolution(resolution), _deviceBehaviour(deviceBehaviour),
      _characterModel(characterModel), _characterSelectionChanged(characterSelectionChanged),
      _navigator(navigator), _clock(clock) {}

MotivationAnimationMediator::~MotivationAnimationMediator() {
    // Within a destructor this is the class's own `destroy`, even if a subclass overrides it. It
    // may have run before, so each step in it has to bear repeating.
    destroy();
}

void MotivationAnimationMediator::initialize() {
    StateMediator::initialize();
    MotivationAnimation& view = *viewComponent();
    const native::Point corner = _resolution.getActualPosition("left", "bottom");
    view.setPosition(corner.x, corner.y);
    view.init();
    _connections += _deviceBehaviour.onActivate().connect(
        this, &MotivationAnimationMediator::device_activate_handler);
    _connections += _deviceBehaviour.onDeactivate().connect(
        this, &MotivationAnimationMediator::device_deactivate_handler);
}

void MotivationAnimationMediator::destroy() {
    _connections.clear();
    _characterConnection.disconnect();
    cancelTimeout();
    _isOnRepeat = false;
}

void MotivationAnimationMediator::updateState(const std::string&, const std::string&) {
    viewComponent()->setVisible(!_navigator.isDynamic());
}

void MotivationAnimationMediator::intro() {
    _characterConnection = _characterSelectionChanged.connect(
        this, &MotivationAnimationMediator::characterSelectionChanged_handler);
    // The view starts out with Mossa, and a choice made while the state was away went unheard
    // here, so the selection is read afresh on each entry.
    useCharacter(_characterModel.selectedCharacterId());
    StateMediator::intro();
    arm();
}

void MotivationAnimationMediator::outroComplete() {
    _characterConnection.disconnect();
    cancelTimeout();
    _isOnRepeat = false;
    StateMediator::outroComplete();
}

void MotivationAnimationMediator::arm() {
    _isOnRepeat = true;
    cancelTimeout();
    const int delayMs = framework::Rnd::integer(MIN_DELAY_MS, MAX_DELAY_MS);
    _playTimeout = _clock.setTimeout(delayMs, [this] { timeout_handler(); });
}

void MotivationAnimationMediator::cancelTimeout() {
    _clock.cancel(_playTimeout);
    // An empty id is what `hasPendingPlay` reads as nothing pending.
    _playTimeout = {};
}

// The next delay counts from the start of this encouragement, not from its end. A character
// choice plays through here too, while a countdown is pending: arming cancels it, so one
// countdown at most runs.
void MotivationAnimationMediator::timeout_handler() {
    arm();
    viewComponent()->play();
}

// An id other than these two leaves the current character in place.
void MotivationAnimationMediator::useCharacter(const std::string& id) {
    if (id == "mossa") {
        viewComponent()->useMossa();
    } else if (id == "tibbet") {
        viewComponent()->useTibbet();
    }
}

void MotivationAnimationMediator::characterSelectionChanged_handler(const std::string& id) {
    // The choice comes first, so that the play that follows uses the new clip and sound.
    useCharacter(id);
    timeout_handler();
}

void MotivationAnimationMediator::device_deactivate_handler() {
    // `_isOnRepeat` stays as it was, so activation knows whether to arm again; outside the state
    // it is false and activation does nothing.
    cancelTimeout();
}

void MotivationAnimationMediator::device_activate_handler() {
    if (_isOnRepeat) {
        arm();
    }
}

} // namespace app
