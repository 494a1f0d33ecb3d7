#include "app/view/surface/cornerbutton/CornerButtonMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/signals/model/CharacterSelectionChanged.h"
#include "platform/navigation/StateHistory.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

namespace {

// Keys of the listeners that are closures rather than members.
enum Tag : std::size_t { INPUT_AFTER_TRANSITION, OUTRO_AFTER_TRANSITION };

} // namespace

CornerButtonMediator::CornerButtonMediator(std::shared_ptr<CornerButton> view,
                                           ResolutionModel& resolution,
                                           CharacterSelectionChanged& characterSelectionChanged,
                                           navigation::StateNavigator& navigator,
                                           navigation::StateHistory& history)
    : StateMediator(std::move(view)), _resolution(resolution),
      _characterSelectionChanged(characterSelectionChanged), _navigator(navigator),
      _history(history) {}

void CornerButtonMediator::initialize() {
    StateMediator::initialize();
    CornerButton& view = *viewComponent();
    const native::Point position = _resolution.getActualPosition("left", "top");
    view.setPosition(position.x, position.y);
    view.init(_resolution.getAdjustedStageArea("left", "top", AREA_BORDER));
    _connections +=
        view.onSettingsClick.connect(this, &CornerButtonMediator::view_settingsClick_handler);
    _connections += view.onCloseClick.connect(this, &CornerButtonMediator::view_closeClick_handler);
    _connections += _characterSelectionChanged.connect(
        this, &CornerButtonMediator::characterSelectionChanged_handler);
}

// The state map goes on at once; the button stays under the incoming screen until the
// navigator has finished. The listener goes on before the report, which may finish the
// transition within the call.
void CornerButtonMediator::outro() {
    _outroAfterTransition = _navigator.onTransitionFinished.connectOnce(
        {this, OUTRO_AFTER_TRANSITION}, [this] { outroComplete(); });
    notifyOutroComplete();
}

void CornerButtonMediator::updateState(const std::string&, const std::string& full) {
    CornerButton& view = *viewComponent();
    if (full == "/bg/home_screen/") {
        view.showSetting();
        return;
    }
    if (full == "/bg/main_screen/") {
        view.showSetting();
        // No tap while the painting screen and its drawers are still coming in.
        setInputEnabled(false);
        _inputAfterTransition = _navigator.onTransitionFinished.connectOnce(
            {this, INPUT_AFTER_TRANSITION}, [this] { setInputEnabled(true); });
        return;
    }
    if (full == "/bg/help_screen/" || _navigator.isDynamic()) {
        view.showClose();
    }
}

void CornerButtonMediator::setInputEnabled(bool isEnabled) {
    CornerButton& view = *viewComponent();
    view.setMouseEnabled(isEnabled);
    view.setMouseChildren(isEnabled);
}

void CornerButtonMediator::view_settingsClick_handler() {
    _navigator.request("/modal/bg/settings/");
}

void CornerButtonMediator::view_closeClick_handler() {
    _history.back();
}

void CornerButtonMediator::characterSelectionChanged_handler(const std::string& id) {
    if (id == "mossa") {
        viewComponent()->goPink();
    } else if (id == "tibbet") {
        viewComponent()->goBlue();
    }
}

} // namespace app
