#pragma once
// Connects the canvas to the app. The state map makes it with the canvas on the first entry to
// the painting state: it builds the canvas over the canvas model's area, routes the canvas's
// draw reports straight into the model, gives the model the canvas's snapshots, and hands the
// canvas every tool the tools model makes current or updates.
//
// Visibility follows the canvas model: shown at once, hidden 100 ms later, so that the GPU
// image standing in for the canvas is up before the canvas goes. During a transition into the
// painting state the canvas stays hidden until the navigator reports it finished.

#include "app/Settings.h"
#include "app/view/surface/canvas/Canvas.h"

#include "framework/basis/StateMediator.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Connection.h"
#include "platform/tween/Clock.h"

#include <memory>
#include <string>

namespace assets {
class AssetScale;
} // namespace assets

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace app {

class ArtLoaded;
class ArtModel;
class CanvasModel;
class DrawerHandleClick;
class LowerDrawerSetX;
class RequestClearCanvasSignal;
class ToolChangedSignal;
class ToolUpdatedSignal;
class ToolsModel;

class CanvasMediator : public framework::StateMediator<Canvas> {
public:
    static constexpr double HIDE_DELAY_MS = Settings::CANVAS_HIDE_DELAY;
    static constexpr double REENABLE_DELAY_S = 2;
    // The lower drawer's x when shut: the input area is then the whole area's width.
    static constexpr double DRAWER_SHUT_OFFSET = 80;

    using Dependencies =
        inject::Deps<CanvasModel, ToolsModel, ToolChangedSignal, ToolUpdatedSignal,
                     RequestClearCanvasSignal, ArtLoaded, LowerDrawerSetX, DrawerHandleClick,
                     ArtModel, assets::AssetScale, navigation::StateNavigator, tween::Clock>;

    // Everything but the view outlives the mediator.
    CanvasMediator(std::shared_ptr<Canvas> view, CanvasModel& canvasModel, ToolsModel& tools,
                   ToolChangedSignal& onToolChanged, ToolUpdatedSignal& onToolUpdated,
                   RequestClearCanvasSignal& requestClear, ArtLoaded& artLoaded,
                   LowerDrawerSetX& lowerDrawerSetX, DrawerHandleClick& drawerHandleClick,
                   ArtModel& art, assets::AssetScale& assetScale,
                   navigation::StateNavigator& navigator, tween::Clock& clock);
    ~CanvasMediator() override;

    void initialize() override;
    void destroy() override;
    void intro() override;
    void outro() override;

private:
    void view_snapshotUpdated_handler(std::shared_ptr<native::BitmapData> snapshot);
    void requestClear_handler();
    void model_visibilityChanged_handler(bool isVisible);
    void model_reqAttachToExistingInput_handler();
    void artLoaded_handler(const std::string& id, std::shared_ptr<native::Bitmap> image);
    void lowerDrawerSetX_handler(double x);
    void drawerHandleClick_handler();
    std::shared_ptr<native::BitmapData> snapshotFactory(double scale);
    void listenToSnapshots();
    void cancelHide();
    void disconnect();

    CanvasModel& _canvasModel;
    ToolsModel& _tools;
    ToolChangedSignal& _onToolChanged;
    ToolUpdatedSignal& _onToolUpdated;
    RequestClearCanvasSignal& _requestClear;
    ArtLoaded& _artLoaded;
    LowerDrawerSetX& _lowerDrawerSetX;
    DrawerHandleClick& _drawerHandleClick;
    ArtModel& _art;
    assets::AssetScale& _assetScale;
    navigation::StateNavigator& _navigator;
    tween::Clock& _clock;
    native::Rectangle _area;
    tween::TimerId _hideTimer;
    // Apart from the others: a refresh made for the model is not reported to it.
    signals::Connection _snapshotConnection;
    signals::ConnectionList _connections;
    signals::Connection _showAfterTransition;
    signals::Connection _hideAfterTransition;
};

} // namespace app
