/*
 * Carries the confirm step between the navigator, the models and the modal. initialize places and
 * builds the view; each intro then takes the art id from the navigator's path, fills the buttons,
 * sets their colour and starts the rise. The id is kept so that a later tap on the target button
 * can select that art. Either tap ends by removing the navigator's dynamic state.
 */
#include "app/view/surface/confirmart/ConfirmArtModalMediator.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/model/content/CharacterModel.h"
#include "framework/basis/Log.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

namespace {

// The last non-empty segment of a path: "/modal/bg/confirm_art/art_icon0003/" gives
// "art_icon0003".
std::string lastSegment(const std::string& path) {
    const std::size_t end = path.find_last_not_of('/');
    // An empty path, or one of slashes only, has no segment and gives an empty id.
    if (end == std::string::npos) {
        return {};
    }
    // Searching back from the last other character passes over trailing slashes: in "a/b//" end is
    // 2 and slash is 1, which gives "b".
    const std::size_t slash = path.rfind('/', end);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(begin, end + 1 - begin);
}

} // namespace

ConfirmArtModalMediator::ConfirmArtModalMediator(std::shared_ptr<ConfirmArtModal> view,
                                                 CanvasModel& canvasModel,
                                                 navigation::StateNavigator& navigator,
                                                 ArtModel& artModel,
                                                 const CharacterModel& characters)
    : StateMediator(std::move(view)), _canvasModel(canvasModel), _navigator(navigator),
      _artModel(artModel), _characters(characters) {}

void ConfirmArtModalMediator::initialize() {
    StateMediator::initialize();
    ConfirmArtModal& view = *viewComponent();
    // The view lays its buttons out from its own origin, so it takes the canvas's position to
    // centre them over the canvas.
    view.setPosition(_canvasModel.position().x, _canvasModel.position().y);
    view.init(_canvasModel.area());
    _connections += view.onCurrentSelected.connect(
        this, &ConfirmArtModalMediator::view_currentSelected_handler);
    _connections +=
        view.onTargetSelected.connect(this, &ConfirmArtModalMediator::view_targetSelected_handler);
}

void ConfirmArtModalMediator::destroy() {
    _connections.clear();
}

void ConfirmArtModalMediator::intro() {
    ConfirmArtModal& view = *viewComponent();
    _targetId = lastSegment(_navigator.currentState().path());
    // When the id is unknown the buttons keep what they had, and the rise still runs so that the
    // transition completes.
    if (const std::optional<ArtVo> art = _artModel.getVo(_targetId)) {
        view.setButtons(_canvasModel.getCompleteSnapshot(SNAPSHOT_SCALE), art->source(),
                        !art->isDrawing());
    } else {
        framework::log().critical("State last segment didn't yield a valid ArtVo: " + _targetId);
    }
    // A time of 0 sets the colour before the buttons start to rise; other ids leave the colour as
    // it was.
    const std::string& character = _characters.selectedCharacterId();
    if (character == "mossa") {
        view.goPink(0);
    } else if (character == "tibbet") {
        view.goBlue(0);
    }
    view.intro([this] { introComplete(); });
}

void ConfirmArtModalMediator::outro() {
    viewComponent()->outro([this] { outroComplete(); });
}

// The art model is left alone, which is what keeps the current picture.
void ConfirmArtModalMediator::view_currentSelected_handler() {
    _navigator.removeDynamic();
}

void ConfirmArtModalMediator::view_targetSelected_handler() {
    _artModel.select(_targetId);
    _navigator.removeDynamic();
}

} // namespace app
