/*
 * Tracks two separate facts about the painting, whether the stored snapshot is stale and whether
 * there is anything to clear, and composes pictures from what the registered factories return.
 * Draw signals only set these flags. The work of taking a snapshot waits until the canvas hides or
 * a caller asks for it. Visibility changes funnel through one flag, so listeners hear only real
 * transitions. Composed pictures bypass the stored snapshot and ask the factories afresh each
 * time.
 */
#include "app/model/canvas/CanvasModel.h"

#include "app/assets/clips/ui/LogoFC.h"
#include "app/model/ResolutionModel.h"
#include "app/signals/drawer/lower/LowerDrawerTransition.h"
#include "framework/basis/Log.h"
#include "platform/native/Bitmap.h"
#include "platform/native/BitmapData.h"
#include "platform/navigation/StateNavigator.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace app {

namespace {

// A side of the complete picture: cut toward zero. None when it gives no bitmap.
std::optional<int> scaledSide(double side, double scale) {
    const double scaled = std::trunc(side * scale);
    // Written as a negated comparison so that NaN is refused too. A side of 3 at scale 0.25 gives
    // 0.75, cut to 0, and is refused; 10 at 0.25 gives 2.5 and becomes 2.
    if (!(scaled >= 1) || scaled > native::BitmapData::MAX_SIDE) {
        return std::nullopt;
    }
    return static_cast<int>(scaled);
}

} // namespace

CanvasModel::CanvasModel(const ResolutionModel& resolution,
                         const navigation::StateNavigator& navigator,
                         const LowerDrawerTransition& lowerDrawerTransition,
                         CanvasSnapshotUpdated& snapshotUpdated,
                         CanvasVisibilityChanged& visibilityChanged,
                         RequestClearCanvasSignal& requestClear)
    : onSnapshotUpdate(snapshotUpdated), onVisibilityChanged(visibilityChanged),
      _navigator(navigator), _lowerDrawerTransition(lowerDrawerTransition),
      _requestClear(requestClear),
      _area(resolution.getAdjustedStageArea("left", "top", ResolutionModel::DEFAULT_BORDER)),
      _position(resolution.getActualPosition("left", "top")), _logo(std::make_shared<LogoFC>()) {
    _area.width -= TOOLS_DRAWER_WIDTH;
    // A started stroke is passed on as false, so it marks the canvas modified at once, before its
    // end is reported.
    onDrawStarted.add(signals::ListenerKey(this, 0), [this] { canvas_draw_handler(false); });
    onDrawEnded.add(signals::ListenerKey(this, 0),
                    [this](bool wasDrawing) { canvas_draw_handler(wasDrawing); });
}

CanvasModel::~CanvasModel() = default;

// Until a factory is registered, snapshot updates do nothing and complete pictures lack the
// painting. Registering again replaces the earlier factory.
void CanvasModel::registerCanvasSnapshotFactory(CanvasSnapshotFactory factory) {
    _canvasFactory = std::move(factory);
}

void CanvasModel::registerBackgroundSnapshotFactory(BackgroundSnapshotFactory factory) {
    _backgroundFactory = std::move(factory);
}

void CanvasModel::notifyCanvasBitmapHasChanged() {
    // Without this mark the unforced update below would return early and keep the previous
    // snapshot.
    _isSnapshotOld = true;
    updateSnapshot();
}

// `force` skips only the staleness test. When the factory is absent or gives null, the old
// snapshot and the stale mark both stay, so a later call tries again.
void CanvasModel::updateSnapshot(bool force) {
    if (!force && !_isSnapshotOld) {
        return;
    }
    if (!_canvasFactory) {
        return;
    }
    std::shared_ptr<native::BitmapData> fresh = _canvasFactory(SNAPSHOT_SCALE);
    if (fresh == nullptr) {
        return;
    }
    // The view released the previous snapshot when it made this one: only the reference moves.
    _snapshot = std::move(fresh);
    // Cleared before the dispatch, so a listener that calls `updateSnapshot` unforced does not
    // start another round.
    _isSnapshotOld = false;
    framework::log().debug("Canvas snapshot updated");
    onSnapshotUpdate.dispatch(_snapshot);
}

std::shared_ptr<native::BitmapData> CanvasModel::getCompleteSnapshot(double scale, bool transparent,
                                                                     bool bakeLogo) const {
    const auto width = scaledSide(_area.width, scale);
    const auto height = scaledSide(_area.height, scale);
    if (!width || !height) {
        framework::log().warn("No complete picture at scale " + std::to_string(scale));
        return nullptr;
    }
    auto picture = native::BitmapData::create(*width, *height, transparent,
                                              transparent ? 0x00000000 : 0xFFFFFFFF);
    // Order matters: each layer is drawn over the one before, with the logo on top.
    drawBackground(*picture, scale);
    drawPainting(*picture, scale);
    if (bakeLogo) {
        drawLogo(*picture, scale);
    }
    return picture;
}

void CanvasModel::drawBackground(native::BitmapData& target, double scale) const {
    if (!_backgroundFactory) {
        return;
    }
    std::shared_ptr<native::BitmapData> background = _backgroundFactory();
    if (background == nullptr || background->isDisposed()) {
        return;
    }
    const native::Bitmap view(background, native::PixelSnapping::Never, false);
    // The background arrives at scale 1 and is scaled here, whereas the factory delivers the
    // painting already scaled.
    const native::Matrix scaling = native::Matrix::scaling(scale, scale);
    target.draw(view, &scaling);
}

void CanvasModel::drawPainting(native::BitmapData& target, double scale) const {
    if (!_canvasFactory) {
        return;
    }
    std::shared_ptr<native::BitmapData> painting = _canvasFactory(scale);
    if (painting == nullptr) {
        return;
    }
    target.copyPixels(*painting, painting->rect(), {0, 0}, nullptr, {}, true);
    // A picture made for this call is ours to release; the shared snapshot is the view's.
    if (scale != SNAPSHOT_SCALE) {
        painting->dispose();
    }
}

void CanvasModel::drawLogo(native::BitmapData& target, double scale) const {
    // Scaling comes first so that the offset stays unscaled: at scale 0.5 a logo point at 100
    // lands at 100 * 0.5 + 80 = 130.
    const native::Matrix placement =
        native::Matrix::scaling(scale, scale)
            .then(native::Matrix::translation(LOGO_OFFSET, LOGO_OFFSET));
    target.draw(*_logo, &placement, nullptr, nullptr, true);
}

// A refused call is not remembered; the canvas stays hidden until something asks again.
void CanvasModel::show() {
    if (isLowerDrawerOpen()) {
        return;
    }
    showUnlessModal();
}

void CanvasModel::showUnlessModal() {
    if (_visible || _navigator.isDynamic()) {
        return;
    }
    // Set before the dispatch, so listeners that read `visible` already see the new state.
    _visible = true;
    onVisibilityChanged.dispatch(true);
}

// Before the drawer first moves there is no status: it is shut.
bool CanvasModel::isLowerDrawerOpen() const {
    const std::string& status = _lowerDrawerTransition.status();
    return status == LowerDrawerTransition::OPEN || status == LowerDrawerTransition::OPEN_COMPLETE;
}

void CanvasModel::hide() {
    if (!_visible) {
        return;
    }
    // The image that stands in for the canvas must show the latest painting.
    updateSnapshot();
    _visible = false;
    onVisibilityChanged.dispatch(false);
}

void CanvasModel::clear() {
    if (!_isModified) {
        return;
    }
    _isSnapshotOld = true;
    _requestClear.dispatch();
    // The canvas reports its clear as a draw end, which marks it modified; a clear asked for
    // through the model leaves it unmodified.
    _isModified = false;
}

// Over the open drawer too: the drawer closes on the attach.
void CanvasModel::showAndAttachToExistingInput() {
    showUnlessModal();
    reqAttachToExistingInput.dispatch();
}

// Laying in or removing the outline makes the snapshot stale but does not count as painting, so
// `clear` still does nothing if that was the only change.
void CanvasModel::canvas_draw_handler(bool wasDrawing) {
    _isSnapshotOld = true;
    if (!wasDrawing) {
        _isModified = true;
    }
}

} // namespace app
