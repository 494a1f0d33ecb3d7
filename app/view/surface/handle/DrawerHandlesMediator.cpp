#include "app/view/surface/handle/DrawerHandlesMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/content/CharacterModel.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

namespace {

// Keys of the listeners that are closures rather than members.
enum Tag : std::size_t { HANDLE_CLICK, CHARACTER_CHANGED, OUTRO_AFTER_TRANSITION };

} // namespace

DrawerHandlesMediator::DrawerHandlesMediator(
    std::shared_ptr<DrawerHandles> view, ResolutionModel& resolution,
    LowerDrawerSetX& lowerDrawerSetX, CharacterModel& characters,
    CharacterSelectionChanged& characterSelectionChanged, DrawerHandleClick& drawerHandleClick,
    navigation::StateNavigator& navigator, tween::Clock& clock)
    : StateMediator(std::move(view)), _resolution(resolution), _lowerDrawerSetX(lowerDrawerSetX),
      _characters(characters), _characterSelectionChanged(characterSelectionChanged),
      _drawerHandleClick(drawerHandleClick), _navigator(navigator), _clock(clock) {}

DrawerHandlesMediator::~DrawerHandlesMediator() {
    disconnect();
}

void DrawerHandlesMediator::initialize() {
    StateMediator::initialize();
    DrawerHandles& view = *viewComponent();
    _position = _resolution.getActualPosition("right", "top");
    view.setPosition(_position.x, _position.y);
    view.init(_resolution.getAdjustedStageArea("right", "top"));
    view.onHandleClick.add({this, HANDLE_CLICK}, [this] { _drawerHandleClick.dispatch(); });
    _lowerDrawerSetX.add(this, &DrawerHandlesMediator::lowerDrawerSetX_handler);
}

void DrawerHandlesMediator::destroy() {
    disconnect();
}

void DrawerHandlesMediator::disconnect() {
    cancelHide();
    if (const auto& view = viewComponent()) {
        view->onHandleClick.remove({this, HANDLE_CLICK});
    }
    _lowerDrawerSetX.remove(this, &DrawerHandlesMediator::lowerDrawerSetX_handler);
    _characterSelectionChanged.remove({this, CHARACTER_CHANGED});
    _navigator.onTransitionFinished.remove({this, OUTRO_AFTER_TRANSITION});
}

void DrawerHandlesMediator::lowerDrawerSetX_handler(double x) {
    viewComponent()->setX(_position.x + x);
}

// The theme is applied before the view is first seen, so the line has the right colour from
// the first frame.
void DrawerHandlesMediator::intro() {
    _characterSelectionChanged.add({this, CHARACTER_CHANGED},
                                   [this](const std::string& id) { switchCharacter(id); });
    switchCharacter(_characters.selectedCharacterId(), 0);
    StateMediator::intro();
}

// The state map goes on at once; the handle stays until the incoming state has finished its
// transition. The listener goes on before the report, which may finish the transition within
// the call.
void DrawerHandlesMediator::outro() {
    _navigator.onTransitionFinished.addOnce({this, OUTRO_AFTER_TRANSITION},
                                            [this] { outroComplete(); });
    notifyOutroComplete();
}

void DrawerHandlesMediator::outroComplete() {
    _characterSelectionChanged.remove({this, CHARACTER_CHANGED});
    StateMediator::outroComplete();
}

void DrawerHandlesMediator::updateState(const std::string&, const std::string&) {
    cancelHide();
    if (!_navigator.isDynamic()) {
        setViewVisible(true);
        return;
    }
    _hideDelayId = _clock.setTimeout(HIDE_DELAY_MS, [this] {
        _hideDelayId = {};
        setViewVisible(false);
    });
}

void DrawerHandlesMediator::switchCharacter(const std::string& id, double time) {
    if (id == "mossa") {
        viewComponent()->goPink(time);
    } else if (id == "tibbet") {
        viewComponent()->goBlue(time);
    }
}

void DrawerHandlesMediator::cancelHide() {
    if (_hideDelayId) {
        _clock.cancel(_hideDelayId);
        _hideDelayId = {};
    }
}

} // namespace app
