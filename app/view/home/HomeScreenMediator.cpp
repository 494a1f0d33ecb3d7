/*
 * Runs one view through repeated visits. `initialize` builds it and wires its two click signals,
 * `intro` and `outro` forward to it, and `destroy` drops the wiring. A click starts no outro of
 * its own: it stores the choice and leaves the change of screen to the navigator.
 */
#include "app/view/home/HomeScreenMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/ids/CharacterId.h"
#include "app/model/ids/SndId.h"
#include "framework/assets/SoundAssets.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

HomeScreenMediator::HomeScreenMediator(std::shared_ptr<HomeScreen> view,
                                       ResolutionModel& resolution, gpu::Juggler& juggler,
                                       navigation::StateNavigator& navigator,
                                       CharacterModel& characters, assets::SoundAssets& sounds)
    : StateMediator(std::move(view)), _resolution(resolution), _juggler(juggler),
      _navigator(navigator), _characters(characters), _sounds(sounds) {}

void HomeScreenMediator::initialize() {
    StateMediator::initialize();
    HomeScreen& view = *viewComponent();
    view.jug = &_juggler;
    const native::Point centre = _resolution.getActualPosition();
    view.setPosition(centre.x, centre.y);
    view.init(_resolution.getAdjustedStageArea());
    // Connected once, after the build: the same view and the same connections serve later visits.
    _connections += view.onMossaClick.connect(this, &HomeScreenMediator::mossa_click_handler);
    _connections += view.onTibbetClick.connect(this, &HomeScreenMediator::tibbet_click_handler);
}

void HomeScreenMediator::destroy() {
    _connections.clear();
}

void HomeScreenMediator::intro() {
    StateMediator::intro();
    viewComponent()->intro();
}

void HomeScreenMediator::outro() {
    _sounds.getGroup(std::string(SndId::VOICE)).stopAll();
    // The base `outro` is not called here, though `intro` calls its own: completion is reported
    // from this callback, after the view has flown out. The lambda holds a bare `this`, so the
    // mediator must still exist then.
    viewComponent()->outro([this] { outroComplete(); });
}

void HomeScreenMediator::mossa_click_handler() {
    // Selected before the request, so the choice is already in the model when the painting state
    // is entered.
    _characters.selectCharacter(std::string(CharacterId::MOSSA));
    _navigator.request(PAINTING_STATE);
}

void HomeScreenMediator::tibbet_click_handler() {
    _characters.selectCharacter(std::string(CharacterId::TIBBET));
    _navigator.request(PAINTING_STATE);
}

} // namespace app
