/*
 * Wires the drawer view and the app's signals together in both directions. `initialize` builds the
 * view first and connects afterwards, since the lists exist only once the view's `init` has run.
 * Outwards, the view's x and movement reports are dispatched as app signals; inwards, canvas,
 * tool, category and handle signals become calls on the view. No drawer state is kept here: the
 * view decides whether a call moves it or does nothing. The listeners share one connection list,
 * which `destroy` empties.
 */
#include "app/view/drawer/lower/LowerDrawerMediator.h"

#include "app/model/ResolutionModel.h"
#include "app/model/canvas/CanvasModel.h"
#include "app/model/ids/ToolId.h"
#include "app/model/ids/TopDrawerItemId.h"
#include "app/signals/drawer/lower/DrawerHandleClick.h"
#include "app/signals/drawer/lower/LowerDrawerSetX.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "app/signals/drawer/top/TopDrawerSelectionChanged.h"
#include "app/signals/model/ToolChangedSignal.h"
#include "app/view/drawer/scrollers/ArtScroller.h"
#include "app/view/drawer/scrollers/BrushScroller.h"
#include "app/view/drawer/scrollers/BucketScroller.h"
#include "app/view/drawer/scrollers/InteractiveScroller.h"
#include "app/view/drawer/scrollers/StickerScroller.h"
#include "platform/inject/MediatorMap.h"

namespace app {

namespace {

// Keys of the listeners that are closures rather than members.
enum Tag : std::size_t { SET_X, OPEN, OPEN_COMPLETE, CLOSE, CLOSE_COMPLETE, DRAW, ATTACH, HANDLE };

} // namespace

LowerDrawerMediator::LowerDrawerMediator(
    std::shared_ptr<LowerDrawer> view, assets::TextureAssets& textures,
    inject::MediatorMap& mediatorMap, ResolutionModel& resolution,
    TopDrawerSelectionChanged& topDrawerSelectionChanged, ToolChangedSignal& toolChanged,
    CanvasModel& canvas, LowerDrawerSetX& lowerDrawerSetX, DrawerHandleClick& drawerHandleClick,
    LowerDrawerTransition& lowerDrawerTransition)
    : _view(std::move(view)), _textures(textures), _mediatorMap(mediatorMap),
      _resolution(resolution), _topDrawerSelectionChanged(topDrawerSelectionChanged),
      _toolChanged(toolChanged), _canvas(canvas), _lowerDrawerSetX(lowerDrawerSetX),
      _drawerHandleClick(drawerHandleClick), _lowerDrawerTransition(lowerDrawerTransition) {}

void LowerDrawerMediator::initialize() {
    // Must come before `init`, which builds nothing without the assets and would leave the lists
    // null for `mediateScrollers`.
    _view->gfx = &_textures;
    _view->init(_resolution.getAdjustedStageArea("right", "top"));
    // Connected after `init`, so an x set while the view is being built would not be dispatched.
    _connections +=
        _view->onSetX.connect({this, SET_X}, [this](double x) { _lowerDrawerSetX.dispatch(x); });
    mediateScrollers();
    forwardMovements();
    // Closes without a delay. On a drawer already closed this does nothing, so it can run at the
    // start of each stroke; during a silent close it also cancels the reopening.
    _connections += _canvas.onDrawStarted.connect({this, DRAW}, [this] { _view->close(); });
    _connections +=
        _canvas.reqAttachToExistingInput.connect({this, ATTACH}, [this] { _view->close(); });
    _connections += _toolChanged.connect(this, &LowerDrawerMediator::toolChanged_handler);
    _connections += _topDrawerSelectionChanged.connect(
        this, &LowerDrawerMediator::topDrawerSelectionChanged_handler);
    // The view ignores a toggle while it moves, so a second tap in the middle of a slide does not
    // reverse it.
    _connections += _drawerHandleClick.connect({this, HANDLE}, [this] { _view->toggle(); });
}

void LowerDrawerMediator::destroy() {
    // The closures capture `this`, so they have to be disconnected before the mediator goes.
    _connections.clear();
}

void LowerDrawerMediator::mediateScrollers() {
    _mediatorMap.mediate(_view->artScroller());
    _mediatorMap.mediate(_view->brushScroller());
    _mediatorMap.mediate(_view->bucketScroller());
    _mediatorMap.mediate(_view->sheepScroller());
    _mediatorMap.mediate(_view->dinoScroller());
    _mediatorMap.mediate(_view->bubbleScroller());
    _mediatorMap.mediate(_view->hopperScroller());
}

// The start of a closing reports the same status as its end: the canvas comes back as soon as
// the drawer starts to close.
void LowerDrawerMediator::forwardMovements() {
    _connections += _view->onOpen.connect(
        {this, OPEN}, [this] { _lowerDrawerTransition.dispatch(LowerDrawerTransition::OPEN); });
    // Follows OPEN by at least 1.0 s: the view reports the opening before its 0.3 s wait and this
    // one after the 0.7 s slide.
    _connections += _view->onOpenComplete.connect({this, OPEN_COMPLETE}, [this] {
        _lowerDrawerTransition.dispatch(LowerDrawerTransition::OPEN_COMPLETE);
    });
    _connections += _view->onClose.connect(
        {this, CLOSE}, [this] { _lowerDrawerTransition.dispatch(LowerDrawerTransition::CLOSE); });
    _connections += _view->onCloseComplete.connect({this, CLOSE_COMPLETE}, [this] {
        _lowerDrawerTransition.dispatch(LowerDrawerTransition::CLOSE_COMPLETE);
    });
}

// Compares the id with each category in turn; an id that matches none leaves the drawer as it is.
void LowerDrawerMediator::topDrawerSelectionChanged_handler(const std::string& id) {
    LowerDrawer& view = *_view;
    if (id == TopDrawerItemId::ART) {
        view.showArtSet();
    } else if (id == TopDrawerItemId::BRUSH) {
        view.showBrushSet();
    } else if (id == TopDrawerItemId::BUCKET) {
        view.showBucketSet();
    } else if (id == TopDrawerItemId::STICKERS_MOSSA) {
        view.showStickersMossaSet();
    } else if (id == TopDrawerItemId::STICKERS_TIBBET) {
        view.showStickersTibbetSet();
    } else if (id == TopDrawerItemId::INTERACTIVE_MOSSA) {
        view.showInteractiveMossaSet();
    } else if (id == TopDrawerItemId::INTERACTIVE_TIBBET) {
        view.showInteractiveTibbetSet();
    } else if (id == TopDrawerItemId::ERASER) {
        view.close();
    }
}

// Covers a change to the eraser that did not come from the top drawer. When both signals arrive,
// the second close finds the drawer already closing and does nothing.
void LowerDrawerMediator::toolChanged_handler(const std::string& toolId, sketchwell::ITool*) {
    if (toolId == ToolId::ERASER) {
        _view->close();
    }
}

} // namespace app
