#include "app/view/artbackground/ArtBackgroundMediator.h"

#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/signals/service/ArtLoaded.h"
#include "platform/native/Bitmap.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

ArtBackgroundMediator::ArtBackgroundMediator(std::shared_ptr<ArtBackground> view,
                                             CanvasModel& canvasModel, const ArtModel& artModel,
                                             ArtLoaded& artLoaded,
                                             navigation::StateNavigator& navigator)
    : StateMediator(std::move(view)), _canvasModel(canvasModel), _artModel(artModel),
      _artLoaded(artLoaded), _navigator(navigator) {}

ArtBackgroundMediator::~ArtBackgroundMediator() {
    destroy();
}

void ArtBackgroundMediator::initialize() {
    StateMediator::initialize();
    ArtBackground& view = *viewComponent();
    const native::Point position = _canvasModel.position();
    view.setPosition(position.x, position.y);
    view.init(_canvasModel.area());
    // The model may outlive the view: it then simply gets no background.
    _canvasModel.registerBackgroundSnapshotFactory(
        [weakView = std::weak_ptr<ArtBackground>(viewComponent())]() {
            const auto shown = weakView.lock();
            return shown != nullptr ? shown->bitmapData() : nullptr;
        });
    _connections += _artLoaded.connect(this, &ArtBackgroundMediator::artLoaded_handler);
}

void ArtBackgroundMediator::destroy() {
    _connections.clear();
    _hideAfterTransition.disconnect();
    _canvasModel.registerBackgroundSnapshotFactory({});
}

void ArtBackgroundMediator::intro() {
    // An earlier visit's hide, still waiting for its transition, must not hide this one.
    _hideAfterTransition.disconnect();
    StateMediator::intro();
}

// The state map goes on at once; the picture stays under the incoming screen until the
// navigator has finished. The listener goes on before the report, which may finish the
// transition within the call.
void ArtBackgroundMediator::outro() {
    _hideAfterTransition =
        _navigator.onTransitionFinished.connectOnce({this, 0}, [this] { outroComplete(); });
    notifyOutroComplete();
}

void ArtBackgroundMediator::artLoaded_handler(const std::string& id,
                                              std::shared_ptr<native::Bitmap> image) {
    const auto vo = _artModel.getVo(id);
    if (!vo.has_value() || vo->isDrawing() || image == nullptr) {
        viewComponent()->clear();
        return;
    }
    viewComponent()->setImage(*image);
}

} // namespace app
