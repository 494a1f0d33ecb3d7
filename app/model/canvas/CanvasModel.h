#pragma once
// The hub through which the app deals with the painting canvas, a native view above the GPU
// layer. The canvas mediator registers the painting's snapshot factory and routes the canvas
// view's draw signals through `onDrawStarted` and `onDrawEnded`; the art background's mediator
// registers the background factory. From them and its own logo the model composes the
// complete picture (the confirm-art modal, the done screen, the saved picture).
//
// It decides when the canvas may be shown: never while a modal state is up, and not over the
// lower drawer while it opens or is open, where the canvas would cover the drawer and take the
// strokes meant for it; only a finger on the picture standing in for the canvas brings it back
// there (`showAndAttachToExistingInput`), and the drawer closes on that. It refreshes the
// quarter-scale snapshot that GPU views show in the canvas's place before the canvas hides,
// and asks the canvas to clear. A context singleton, made once the stage geometry is known.
// Every signal is dispatched synchronously.

#include "app/Settings.h"
#include "app/signals/model/canvas/CanvasSnapshotUpdated.h"
#include "app/signals/model/canvas/CanvasVisibilityChanged.h"
#include "app/signals/model/canvas/RequestClearCanvasSignal.h"
#include "platform/inject/Dependencies.h"
#include "platform/native/Geometry.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <memory>

namespace native {
class BitmapData;
} // namespace native

namespace navigation {
class StateNavigator;
} // namespace navigation

namespace app {

class LogoFC;
class LowerDrawerTransition;
class ResolutionModel;

class CanvasModel {
public:
    // The painting at a scale: at SNAPSHOT_SCALE the shared snapshot, else a new picture that
    // belongs to the caller. Null when there is nothing to give.
    using CanvasSnapshotFactory = std::function<std::shared_ptr<native::BitmapData>(double scale)>;
    // The background picture, area-sized at scale 1, or null without one.
    using BackgroundSnapshotFactory = std::function<std::shared_ptr<native::BitmapData>()>;

    static constexpr double SNAPSHOT_SCALE = Settings::CANVAS_SNAPSHOT_SCALE;
    // The tools drawer's column at the right of the stage, which the canvas leaves free.
    static constexpr double TOOLS_DRAWER_WIDTH = 420;
    // Where the logo's origin lies in a complete picture, in its pixels at any scale.
    static constexpr double LOGO_OFFSET = 80;

    using Dependencies =
        inject::Deps<ResolutionModel, navigation::StateNavigator, LowerDrawerTransition,
                     CanvasSnapshotUpdated, CanvasVisibilityChanged, RequestClearCanvasSignal>;

    // Everything passed in outlives the model.
    CanvasModel(const ResolutionModel& resolution, const navigation::StateNavigator& navigator,
                const LowerDrawerTransition& lowerDrawerTransition,
                CanvasSnapshotUpdated& snapshotUpdated, CanvasVisibilityChanged& visibilityChanged,
                RequestClearCanvasSignal& requestClear);
    ~CanvasModel();
    CanvasModel(const CanvasModel&) = delete;
    CanvasModel& operator=(const CanvasModel&) = delete;

    const native::Rectangle& area() const { return _area; }
    const native::Point& position() const { return _position; }
    bool visible() const { return _visible; }
    bool isModified() const { return _isModified; }
    // The current quarter-scale snapshot, shared with the canvas view that made it; may be null.
    const std::shared_ptr<native::BitmapData>& snapshot() const { return _snapshot; }
    bool isSnapshotOld() const { return _isSnapshotOld; }

    void registerCanvasSnapshotFactory(CanvasSnapshotFactory factory);
    void registerBackgroundSnapshotFactory(BackgroundSnapshotFactory factory);

    // The canvas view made a new snapshot on its own: take it now.
    void notifyCanvasBitmapHasChanged();
    void updateSnapshot(bool force = false);

    // A new picture of the area at `scale` that belongs to the caller: background, painting
    // and, with `bakeLogo`, the logo. Opaque pictures are white where nothing lies. Null (and
    // one warning line) for a scale that gives no picture.
    std::shared_ptr<native::BitmapData>
    getCompleteSnapshot(double scale = 1, bool transparent = true, bool bakeLogo = false) const;

    // Shows the canvas unless a modal state is up or the lower drawer opens or is open.
    void show();
    void hide();
    void clear();
    // The finger that went down on the open drawer's picture: shows the canvas unless a modal
    // state is up, over the drawer too, and asks the canvas to paint on under that finger.
    void showAndAttachToExistingInput();

    signals::Signal<> onDrawStarted;
    // Whether the change came from laying in or removing the outline drawing.
    signals::Signal<bool> onDrawEnded;
    signals::Signal<> reqAttachToExistingInput;
    CanvasSnapshotUpdated& onSnapshotUpdate;
    CanvasVisibilityChanged& onVisibilityChanged;

private:
    void showUnlessModal();
    bool isLowerDrawerOpen() const;
    void canvas_draw_handler(bool wasDrawing);
    void drawBackground(native::BitmapData& target, double scale) const;
    void drawPainting(native::BitmapData& target, double scale) const;
    void drawLogo(native::BitmapData& target, double scale) const;

    const navigation::StateNavigator& _navigator;
    const LowerDrawerTransition& _lowerDrawerTransition;
    RequestClearCanvasSignal& _requestClear;
    native::Rectangle _area;
    native::Point _position;
    bool _visible = false;
    bool _isModified = false;
    bool _isSnapshotOld = false;
    std::shared_ptr<native::BitmapData> _snapshot;
    CanvasSnapshotFactory _canvasFactory;
    BackgroundSnapshotFactory _backgroundFactory;
    std::shared_ptr<LogoFC> _logo;
};

} // namespace app
