#include "app/view/surface/canvas/Canvas.h"

#include "app/sketchwell/tools/items/IJustInTimeFlattenTool.h"

namespace app {

Canvas::Canvas(tween::Clock& clock) : _clock(clock) {}

void Canvas::init(const native::Rectangle& area, double snapshotScale) {
    if (_surface) {
        return;
    }
    _snapshotScale = snapshotScale;
    // The surface keeps this very rectangle as its input area: clipWidth moves it.
    _clipRect = std::make_shared<native::Rectangle>(0, 0, area.width, area.height);

    _surface = std::make_shared<sketchwell::Sketchwell>(area, _clipRect);
    _surface->setMaxLayers(MAX_LAYERS);
    _surface->setMaxHistory(MAX_HISTORY);
    addChild(_surface);

    _mask = std::make_shared<native::Sprite>();
    _mask->graphics().beginFill(0, 0);
    _mask->graphics().drawRect(0, 0, _clipRect->width, _clipRect->height);
    _mask->graphics().endFill();
    addChild(_mask);
    setMask(_mask);

    _surface->onDrawStarted().add(this, &Canvas::surface_drawStarted_handler);
    // The surface reports the end of a stroke, which is always the child's work.
    _surface->onDrawEnded().add(signals::ListenerKey(this, 0),
                                [this] { surface_drawEnded_handler(false); });
}

void Canvas::routeDrawSignals(signals::Signal<>& started, signals::Signal<bool>& ended) {
    _onDrawStarted = &started;
    _onDrawEnded = &ended;
}

// Runs on every change and every update, also for the same tool again: the items a special
// tool keeps live land in the picture as they show before anything about the tool changes.
void Canvas::setTool(sketchwell::ITool* tool) {
    if (!_surface) {
        return;
    }
    if (auto* live = dynamic_cast<IJustInTimeFlattenTool*>(_surface->tool())) {
        live->flatten();
    }
    _surface->setTool(tool);
}

void Canvas::setDrawing(const std::shared_ptr<native::Bitmap>& image) {
    if (!_surface || !image) {
        return;
    }
    if (!_outlineLayer || _outlineLayer->disposed()) {
        sketchwell::LayerOptions options;
        options.depth = OUTLINE_DEPTH;
        _outlineLayer = _surface->getLayer(options);
    }
    if (!_outlineLayer) {
        return;
    }
    const native::Rectangle& viewport = _surface->viewport();
    const auto& pixels = image->bitmapData();
    const double width = pixels ? pixels->width() * image->scaleX() : 0;
    const double height = pixels ? pixels->height() * image->scaleY() : 0;
    image->setPosition(viewport.width / 2 - width / 2, viewport.height / 2 - height / 2);

    // Locked, the outline is spared by the eraser and by bakes of other tools.
    _outlineLayer->setLocked(false);
    _outlineLayer->clear();
    _outlineLayer->enterEditMode(image);
    _outlineLayer->draw();
    _outlineLayer->exitEditMode(*image);
    _outlineLayer->setLocked(true);
    // Not the child's work: the model must not count it as a change to keep.
    surface_drawEnded_handler(true);
}

void Canvas::clearDrawing() {
    if (!_outlineLayer) {
        return;
    }
    // Taken out of the surface too: a disposed layer left in its depth would go on taking a
    // place under the cap and, as the depth's top layer, swallow the eraser's strokes.
    _surface->removeLayer(_outlineLayer);
    _outlineLayer->dispose();
    _outlineLayer = nullptr;
    surface_drawEnded_handler(true);
}

void Canvas::clear() {
    if (!_surface) {
        return;
    }
    _surface->clear();
    _outlineLayer = nullptr;
    surface_drawEnded_handler(false);
}

void Canvas::attachToExistingInput() {
    if (_surface) {
        _surface->attachToExistingInput();
    }
}

std::shared_ptr<native::BitmapData> Canvas::getSnapshot(double scale) {
    cancelRefresh();
    if (!_surface) {
        return nullptr;
    }
    if (scale != _snapshotScale) {
        return _surface->createSnapshot(scale);
    }
    if (_isSnapshotOld) {
        refresh();
    }
    return _snapshot;
}

void Canvas::enable() {
    if (_surface) {
        _surface->setEnabled(true);
    }
}

void Canvas::disable() {
    if (_surface) {
        _surface->setEnabled(false);
    }
}

void Canvas::setVisible(bool isVisible) {
    native::Sprite::setVisible(isVisible);
    if (_surface) {
        _surface->setEnabled(isVisible);
    }
}

void Canvas::clipWidth(double width) {
    if (_clipRect) {
        _clipRect->width = width;
    }
}

void Canvas::surface_drawStarted_handler() {
    _isSnapshotOld = true;
    cancelRefresh();
    _onDrawStarted->dispatch();
}

void Canvas::surface_drawEnded_handler(bool wasDrawing) {
    _isSnapshotOld = true;
    cancelRefresh();
    const sketchwell::ITool* tool = _surface->tool();
    const bool isInteractive = tool != nullptr && tool->layerOptions().interactive;
    scheduleRefresh(isInteractive ? INTERACTIVE_REFRESH_DELAY_MS : REFRESH_DELAY_MS);
    _onDrawEnded->dispatch(wasDrawing);
}

void Canvas::cancelRefresh() {
    if (_refreshTimer) {
        _clock.cancel(_refreshTimer);
        _refreshTimer = {};
    }
}

void Canvas::scheduleRefresh(double ms) {
    std::weak_ptr<native::DisplayObject> weakSelf = weak_from_this();
    _refreshTimer = _clock.setTimeout(ms, [weakSelf] {
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        auto& canvas = static_cast<Canvas&>(*self);
        canvas._refreshTimer = {};
        canvas.refresh();
    });
}

void Canvas::refresh() {
    if (_snapshot) {
        _snapshot->dispose();
    }
    _snapshot = _surface->createSnapshot(_snapshotScale);
    _isSnapshotOld = false;
    if (_snapshot) {
        onSnapshotUpdated.dispatch(_snapshot);
    }
}

} // namespace app
