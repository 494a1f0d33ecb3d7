#include "app/view/surface/canvas/CanvasMediator.h"

#include "app/model/ToolsModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/content/ArtModel.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/signals/model/ToolUpdatedSignal.h"
#include "app/signals/model/canvas/RequestClearCanvasSignal.h"
#include "app/signals/service/ArtLoaded.h"
#include "framework/assets/AssetScale.h"
#include "platform/navigation/StateNavigator.h"

namespace app {

namespace {

// Keys of the listeners that are closures rather than members.
enum Tag : std::size_t { TOOL_CHANGED, TOOL_UPDATED, SHOW_AFTER_TRANSITION, HIDE_AFTER_TRANSITION };

} // namespace

CanvasMediator::CanvasMediator(std::shared_ptr<Canvas> view, CanvasModel& canvasModel,
                               ToolsModel& tools, ToolChangedSignal& onToolChanged,
                               ToolUpdatedSignal& onToolUpdated,
                               RequestClearCanvasSignal& requestClear, ArtLoaded& artLoaded,
                               LowerDrawerSetX& lowerDrawerSetX,
                               DrawerHandleClick& drawerHandleClick, ArtModel& art,
                               assets::AssetScale& assetScale,
                               navigation::StateNavigator& navigator, tween::Clock& clock)
    : StateMediator(std::move(view)), _canvasModel(canvasModel), _tools(tools),
      _onToolChanged(onToolChanged), _onToolUpdated(onToolUpdated), _requestClear(requestClear),
      _artLoaded(artLoaded), _lowerDrawerSetX(lowerDrawerSetX),
      _drawerHandleClick(drawerHandleClick), _art(art), _assetScale(assetScale),
      _navigator(navigator), _clock(clock) {}

CanvasMediator::~CanvasMediator() {
    disconnect();
}

void CanvasMediator::initialize() {
    StateMediator::initialize();
    Canvas& view = *viewComponent();
    _area = _canvasModel.area();
    view.setPosition(_canvasModel.position().x, _canvasModel.position().y);
    _canvasModel.registerCanvasSnapshotFactory(
        [this](double scale) { return snapshotFactory(scale); });
    view.routeDrawSignals(_canvasModel.onDrawStarted, _canvasModel.onDrawEnded);
    view.init(_area, CanvasModel::SNAPSHOT_SCALE);

    listenToSnapshots();
    _connections += _requestClear.connect(this, &CanvasMediator::requestClear_handler);
    _connections += _onToolChanged.connect(
        {this, TOOL_CHANGED},
        [this](const std::string&, sketchwell::ITool* tool) { viewComponent()->setTool(tool); });
    _connections += _onToolUpdated.connect(
        {this, TOOL_UPDATED},
        [this](const std::string&, sketchwell::ITool* tool) { viewComponent()->setTool(tool); });
    _connections += _canvasModel.onVisibilityChanged.connect(
        this, &CanvasMediator::model_visibilityChanged_handler);
    _connections += _canvasModel.reqAttachToExistingInput.connect(
        this, &CanvasMediator::model_reqAttachToExistingInput_handler);
    _connections += _artLoaded.connect(this, &CanvasMediator::artLoaded_handler);
    _connections += _lowerDrawerSetX.connect(this, &CanvasMediator::lowerDrawerSetX_handler);
    _connections += _drawerHandleClick.connect(this, &CanvasMediator::drawerHandleClick_handler);

    view.setTool(&_tools.activeTool());
}

void CanvasMediator::destroy() {
    disconnect();
}

void CanvasMediator::disconnect() {
    cancelHide();
    _canvasModel.registerCanvasSnapshotFactory(nullptr);
}

// The canvas is never seen, nor painted on, while the screens change. The listener goes on
// before the completion, which may finish the transition within the call.
void CanvasMediator::intro() {
    setViewVisible(false);
    _showAfterTransition = _navigator.onTransitionFinished.connectOnce(
        {this, SHOW_AFTER_TRANSITION}, [this] { setViewVisible(true); });
    introComplete();
}

// The state map goes on at once; the canvas hides with the model, the replacer standing in.
void CanvasMediator::outro() {
    _hideAfterTransition = _navigator.onTransitionFinished.connectOnce(
        {this, HIDE_AFTER_TRANSITION}, [this] { outroComplete(); });
    notifyOutroComplete();
    _canvasModel.hide();
}

std::shared_ptr<native::BitmapData> CanvasMediator::snapshotFactory(double scale) {
    // A refresh made for the model must not notify the model a second time.
    _snapshotConnection.disconnect();
    auto snapshot = viewComponent()->getSnapshot(scale);
    listenToSnapshots();
    return snapshot;
}

void CanvasMediator::listenToSnapshots() {
    _snapshotConnection = viewComponent()->onSnapshotUpdated.connect(
        this, &CanvasMediator::view_snapshotUpdated_handler);
}

void CanvasMediator::view_snapshotUpdated_handler(std::shared_ptr<native::BitmapData>) {
    _canvasModel.notifyCanvasBitmapHasChanged();
}

void CanvasMediator::requestClear_handler() {
    viewComponent()->clear();
}

void CanvasMediator::model_visibilityChanged_handler(bool isVisible) {
    cancelHide();
    if (isVisible) {
        setViewVisible(true);
        return;
    }
    _hideTimer = _clock.setTimeout(HIDE_DELAY_MS, [this] {
        _hideTimer = {};
        setViewVisible(false);
    });
}

void CanvasMediator::model_reqAttachToExistingInput_handler() {
    viewComponent()->attachToExistingInput();
}

void CanvasMediator::artLoaded_handler(const std::string& id,
                                       std::shared_ptr<native::Bitmap> image) {
    const auto vo = _art.getVo(id);
    if (!vo) {
        return;
    }
    if (!vo->isDrawing()) {
        viewComponent()->clearDrawing();
        // Straight to the canvas, not through the model: the picture is cleared and stays
        // marked modified.
        _requestClear.dispatch();
        return;
    }
    if (!image) {
        return;
    }
    // The art is drawn for the texture assets' scale; the image is the art service's cached
    // one, so the scale stays on it.
    image->setScale(1 / _assetScale.scaleFactor());
    viewComponent()->setDrawing(image);
}

void CanvasMediator::lowerDrawerSetX_handler(double x) {
    viewComponent()->clipWidth(_area.width + x + DRAWER_SHUT_OFFSET);
}

// Each tap schedules its own enable and none is cancelled; the call holds the canvas weakly.
void CanvasMediator::drawerHandleClick_handler() {
    viewComponent()->disable();
    std::weak_ptr<Canvas> weakView = viewComponent();
    _clock.tweens().delayedCall(REENABLE_DELAY_S, [weakView] {
        if (const auto view = weakView.lock()) {
            view->enable();
        }
    });
}

void CanvasMediator::cancelHide() {
    if (_hideTimer) {
        _clock.cancel(_hideTimer);
        _hideTimer = {};
    }
}

} // namespace app
