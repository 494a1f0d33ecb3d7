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
    cancelHide();
}

void DrawerHandlesMediator::initialize() {
    StateMediator::initialize();
    DrawerHandles& view = *viewComponent();
    _position = _resolution.getActualPosition("right", "top");
    view.setPosition(_position.x, _position.y);
    view.init(_resolution.getAdjustedStageArea("right", "top"));
    _connections +=
        view.onHandleClick.connect({this, HANDLE_CLICK}, [this] { _drawerHandleClick.dispatch(); });
    _connections += _lowerDrawerSetX.connect(this, &DrawerHandlesMediator::lowerDrawerSetX_handler);
}

void DrawerHandlesMediator::destroy() {
    cancelHide();
}

void DrawerHandlesMediator::lowerDrawerSetX_handler(double x) {
    viewComponent()->setX(_position.x + x);
}

// The theme is applied before the view is first seen, so the line has the right colour from
// the first frame.
void DrawerHandlesMediator::intro() {
    _characterChanged = _characterSelectionChanged.connect(
        {this, CHARACTER_CHANGED}, [this](const std::string& id) { switchCharacter(id); });
    switchCharacter(_characters.selectedCharacterId(), 0);
    StateMediator::intro();
}

// The state map goes on at once; the handle stays until the incoming state has finished its
// transition. The listener goes on before the report, which may finish the transition within
// the call.
void DrawerHandlesMediator::outro() {
    _outroAfterTransition = _navigator.onTransitionFinished.connectOnce(
        {this, OUTRO_AFTER_TRANSITION}, [this] { outroComplete(); });
    notifyOutroComplete();
}

void DrawerHandlesMediator::outroComplete() {
    _characterChanged.disconnect();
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
