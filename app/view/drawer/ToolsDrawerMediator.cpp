/*
 * Ties the tools drawer's slides to the screen's transitions and its theme to the selected
 * character. initialize places and builds the view before the two inner drawers get their
 * mediators; after that intro and outro alternate, listening for character changes only in
 * between. Callbacks given to the view are wrapped by whileAlive, and the one timer is cancelled
 * on destruction, so neither reaches a mediator that is gone.
 */
#include "app/view/drawer/ToolsDrawerMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/ids/CharacterId.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "app/view/drawer/lower/LowerDrawer.h"
#include "app/view/drawer/top/TopDrawer.h"
#include "platform/inject/MediatorMap.h"

namespace app {

ToolsDrawerMediator::ToolsDrawerMediator(std::shared_ptr<ToolsDrawer> view,
                                         ResolutionModel& resolution,
                                         CharacterSelectionChanged& characterSelectionChanged,
                                         CharacterModel& characters,
                                         inject::MediatorMap& mediatorMap, tween::Clock& clock)
    : StateMediator(std::move(view)), _resolution(resolution),
      _characterSelectionChanged(characterSelectionChanged), _characters(characters),
      _mediatorMap(mediatorMap), _clock(clock) {}

ToolsDrawerMediator::~ToolsDrawerMediator() {
    // The timeout captures `this`, so it must not outlast the mediator.
    cancelOutroDelay();
}

void ToolsDrawerMediator::initialize() {
    StateMediator::initialize();
    ToolsDrawer& view = *viewComponent();
    const native::Point position = _resolution.getActualPosition("right", "top");
    view.setPosition(position.x, position.y);
    view.init(_resolution.getAdjustedStageArea("right", "top"));
    // Both drawers are null until view.init has made them, so this cannot move up.
    _mediatorMap.mediate(view.lowerDrawer());
    _mediatorMap.mediate(view.topDrawer());
}

void ToolsDrawerMediator::destroy() {
    cancelOutroDelay();
    _characterConnection.disconnect();
}

// The theme is applied before the view is first seen, so it shows in the right colours from
// the first frame.
void ToolsDrawerMediator::intro() {
    _characterConnection = _characterSelectionChanged.connect(
        {this, 0}, [this](const std::string& id) { switchCharacter(id); });
    // Read from the model because changes made while the drawer was away had no listener here;
    // time 0 skips the cross-fade.
    switchCharacter(_characters.selectedCharacterId(), 0);
    if (_firstIntro) {
        _firstIntro = false;
        // The base intro is not called on this visit: introComplete comes from the view's
        // callback, at the end of the choreography.
        viewComponent()->intro(whileAlive([this] { introComplete(); }));
        return;
    }
    StateMediator::intro();
    viewComponent()->intro();
}

void ToolsDrawerMediator::outro() {
    _characterConnection.disconnect();
    // A second outro within the 250 ms starts the wait again, so the view is told to leave once.
    cancelOutroDelay();
    _outroDelayId = _clock.setTimeout(OUTRO_DELAY_MS, [this] {
        _outroDelayId = {};
        viewComponent()->outro(whileAlive([this] { outroComplete(); }));
    });
}

void ToolsDrawerMediator::switchCharacter(const std::string& id, double time) {
    // Any other id leaves the theme as it is.
    if (id == CharacterId::MOSSA) {
        viewComponent()->goPink(time);
    } else if (id == CharacterId::TIBBET) {
        viewComponent()->goBlue(time);
    }
}

// The view outlives the mediator; a call it makes back after the mediator has gone does nothing.
std::function<void()> ToolsDrawerMediator::whileAlive(std::function<void()> call) const {
    // Held weakly, so a callback stored in the view does not keep _life going after the mediator.
    return [life = std::weak_ptr<const void>(_life), call = std::move(call)] {
        if (!life.expired()) {
            call();
        }
    };
}

void ToolsDrawerMediator::cancelOutroDelay() {
    if (_outroDelayId) {
        _clock.cancel(_outroDelayId);
        _outroDelayId = {};
    }
}

} // namespace app
