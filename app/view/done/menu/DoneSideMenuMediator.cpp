/*
 * Translates between the menu's signals and the app's models, navigator and save request.
 * `initialize` places and builds the view before it listens to it. After that each visit runs from
 * `intro`, which prepares the look before the slide, to `outro`, whose completion waits for the
 * view's report. Taps end in a navigation request or a save request, and the save's answer returns
 * through a separate signal.
 */
#include "app/view/done/menu/DoneSideMenuMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/model/ids/CharacterId.h"
#include "app/signals/service/ReqSaveCurrentImage.h"
#include "app/signals/service/SaveCurrentImageResult.h"
#include "platform/gpu/Juggler.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"

#include <string>

namespace app {

DoneSideMenuMediator::DoneSideMenuMediator(
    std::shared_ptr<DoneSideMenu> view, const ResolutionModel& resolution,
    CharacterModel& characters, gpu::Juggler& juggler, navigation::StateNavigator& navigator,
    navigation::StateHistory& history, ReqSaveCurrentImage& reqSaveCurrentImage,
    SaveCurrentImageResult& saveResult, CanvasModel& canvasModel)
    : StateMediator(std::move(view)), _resolution(resolution), _characters(characters),
      _juggler(juggler), _navigator(navigator), _history(history),
      _reqSaveCurrentImage(reqSaveCurrentImage), _saveResult(saveResult), _canvasModel(canvasModel),
      _self(std::make_shared<DoneSideMenuMediator*>(this)) {}

// `destroy` may have run already; clearing an empty list and resetting an empty pointer change
// nothing.
DoneSideMenuMediator::~DoneSideMenuMediator() {
    destroy();
}

void DoneSideMenuMediator::initialize() {
    StateMediator::initialize();
    DoneSideMenu& view = *viewComponent();
    // Must come before `init`, which builds nothing without a juggler.
    view.jug = &_juggler;
    const native::Point position = _resolution.getActualPosition("right", "top");
    view.setPosition(position.x, position.y);
    // Uses the same anchor as the position above, since the view expects the area measured from
    // its own origin.
    view.init(_resolution.getAdjustedStageArea("right", "top"));
    _connections += view.onBackClick.connect(this, &DoneSideMenuMediator::backClick_handler);
    _connections += view.onSaveClick.connect(this, &DoneSideMenuMediator::saveClick_handler);
    _connections += view.onMossaClick.connect(this, &DoneSideMenuMediator::mossaClick_handler);
    _connections += view.onTibbetClick.connect(this, &DoneSideMenuMediator::tibbetClick_handler);
    _connections += _saveResult.connect(this, &DoneSideMenuMediator::saveResult_handler);
}

void DoneSideMenuMediator::destroy() {
    _connections.clear();
    // From here on no outro completes: the report's weak pointer finds nothing, even while this
    // object still exists.
    _self.reset();
}

void DoneSideMenuMediator::intro() {
    DoneSideMenu& view = *viewComponent();
    // Any selection other than Tibbet gets pink. The zero time keeps the last visit's colour from
    // fading out during the slide.
    if (_characters.selectedCharacterId() == CharacterId::TIBBET) {
        view.goBlue(0);
    } else {
        view.goPink(0);
    }
    StateMediator::intro();
    view.intro();
    // The history records the done state before the intros run: this drops it.
    _history.clear();
}

void DoneSideMenuMediator::outro() {
    // The report can come within this call, for instance when the menu was never built, so
    // `outroComplete` may run before `outro` returns.
    viewComponent()->outro([weak = std::weak_ptr<DoneSideMenuMediator*>(_self)] {
        if (auto self = weak.lock()) {
            (*self)->outroComplete();
        }
    });
}

void DoneSideMenuMediator::backClick_handler() {
    _navigator.request(MAIN_SCREEN);
}

void DoneSideMenuMediator::saveClick_handler() {
    _reqSaveCurrentImage.dispatch();
}

// The save reports within its request; a failure leaves the picture unsaved, so Save is offered
// again rather than staying grey for the rest of the visit.
void DoneSideMenuMediator::saveResult_handler(bool isSaved) {
    if (!isSaved) {
        viewComponent()->setSaveEnabled(true);
    }
}

void DoneSideMenuMediator::mossaClick_handler() {
    startOver(CharacterId::MOSSA);
}

void DoneSideMenuMediator::tibbetClick_handler() {
    startOver(CharacterId::TIBBET);
}

void DoneSideMenuMediator::startOver(std::string_view characterId) {
    // The navigation request goes last, so the painting screen is asked for only once the canvas
    // is cleared and the character selected.
    _canvasModel.clear();
    _characters.selectCharacter(std::string(characterId));
    _navigator.request(MAIN_SCREEN);
}

} // namespace app
