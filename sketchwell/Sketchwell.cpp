#include "sketchwell/Sketchwell.h"

#include "sketchwell/SnapshotPainter.h"

#include <algorithm>
#include <utility>

namespace sketchwell {

using native::Rectangle;
using native::Sprite;

Sketchwell::Sketchwell(const Rectangle& viewport, std::shared_ptr<Rectangle> inputArea)
    : _viewport(viewport),
      _inputArea(inputArea ? std::move(inputArea) : std::make_shared<Rectangle>(viewport)) {
    // Nothing here needs the stage, so the surface is ready as soon as it exists; a tool can
    // still only be set once it is on the stage, since inputs listen there.
    setUp();
}

// The input's signals hold handlers bound to this object, so they must come off before it goes. A
// tool already deactivated by setEnabled(false) is not deactivated again.
Sketchwell::~Sketchwell() {
    if (_tool && _isToolActive) {
        deactivateTool();
    }
}

// The order matters: the pad goes in first to lie under everything, and spawnDepth needs
// _containersContainer to exist. Depth 0 also makes _depths non-empty, which resolveDepth relies
// on.
void Sketchwell::setUp() {
    _interactionPad = std::make_shared<Sprite>();
    _interactionPad->setPosition(_viewport.x, _viewport.y);
    _interactionPad->graphics().beginFill(PAD_COLOUR, 0);
    _interactionPad->graphics().drawRect(0, 0, _viewport.width, _viewport.height);
    _interactionPad->graphics().endFill();
    addChild(_interactionPad);

    _containersContainer = std::make_shared<Sprite>();
    _containersContainer->setMouseEnabled(false);
    addChild(_containersContainer);
    spawnDepth(0);
}

// ---- tools ----

void Sketchwell::setTool(ITool* tool) {
    if (_isDrawing && !_hasPendingTool) {
        _pendingTool = tool;
        _hasPendingTool = true;
        return;
    }
    // A second change during a stroke cuts the stroke off: its tool finishes it as it lets go.
    const bool cutsOffStroke = _isDrawing && _tool != nullptr;
    if (_tool) {
        deactivateTool();
    }
    if (cutsOffStroke) {
        closeCutOffStroke();
    }
    _tool = tool;
    _pendingTool = nullptr;
    _hasPendingTool = false;
    if (_tool) {
        activateTool();
    }
    if (cutsOffStroke) {
        _onDrawEnded.dispatch();
    }
}

void Sketchwell::forgetTool(const ITool& tool) {
    if (_tool == &tool) {
        _tool = nullptr;
        _isToolActive = false;
    }
    // Checked apart from the current tool, because one tool can be both: current, and set again
    // during its own stroke.
    if (_pendingTool == &tool) {
        _pendingTool = nullptr;
        _hasPendingTool = false;
    }
}

void Sketchwell::setEnabled(bool value) {
    _enabled = value;
    if (!_tool) {
        return;
    }
    if (value) {
        activateTool();
        return;
    }
    deactivateTool();
    if (!_isDrawing) {
        return;
    }
    // The stroke under way was cut off, and its tool has finished it: a tool picked during it
    // is the one the next stroke draws with, once the surface is enabled again.
    closeCutOffStroke();
    if (_hasPendingTool) {
        _tool = std::exchange(_pendingTool, nullptr);
        _hasPendingTool = false;
    }
    _onDrawEnded.dispatch();
}

// A stroke that will get no end from its input is closed as its last end would close it.
void Sketchwell::closeCutOffStroke() {
    mergeAtCap();
    _isDrawing = false;
}

LayerFactory Sketchwell::makeLayerFactory() {
    // Weak: a tool keeps its factory after deactivation and may outlive the surface.
    std::weak_ptr<native::DisplayObject> weakSelf = weak_from_this();
    return [weakSelf](const LayerOptions& options) -> std::shared_ptr<Layer> {
        // The locked pointer keeps the surface alive until getLayer returns. The downcast holds
        // because the weak pointer was taken from a Sketchwell.
        const auto self = weakSelf.lock();
        return self ? static_cast<Sketchwell&>(*self).getLayer(options) : nullptr;
    };
}

Layer::ScratchSource Sketchwell::makeEraseScratchSource() {
    // Weak, as the layer factory: a tool may keep a layer after the surface has gone.
    std::weak_ptr<native::DisplayObject> weakSelf = weak_from_this();
    return [weakSelf](int width, int height) -> native::BitmapData* {
        const auto self = weakSelf.lock();
        return self ? &static_cast<Sketchwell&>(*self).eraseScratch(width, height) : nullptr;
    };
}

native::BitmapData& Sketchwell::eraseScratch(int width, int height) {
    // It only grows: once the eraser's usual reach has been seen, erasing allocates nothing.
    if (!_eraseScratch || _eraseScratch->width() < width || _eraseScratch->height() < height) {
        const int w = std::max(width, _eraseScratch ? _eraseScratch->width() : 0);
        const int h = std::max(height, _eraseScratch ? _eraseScratch->height() : 0);
        // Opaque, as every erase leaves it: the mask pass then reads its rows as they are.
        _eraseScratch = std::make_unique<native::BitmapData>(w, h, false, 0xFFFFFFFF);
    }
    return *_eraseScratch;
}

void Sketchwell::activateTool() {
    _tool->activate(_interactionPad, makeLayerFactory(), *this);
    _isToolActive = true;
    // Connected again on every enabling: handlers the input holds already stay where they are,
    // so an enabling during a dispatch of the input does not drop the surface from it.
    if (IInputMethod* input = _tool->input()) {
        _toolStart =
            input->onStart().connect(this, &Sketchwell::tool_start_handler, SURFACE_PRIORITY);
        _toolUpdate =
            input->onUpdate().connect(this, &Sketchwell::tool_update_handler, SURFACE_PRIORITY);
        _toolEnd = input->onEnd().connect(this, &Sketchwell::tool_end_handler, SURFACE_PRIORITY);
    }
}

void Sketchwell::deactivateTool() {
    _tool->deactivate();
    _isToolActive = false;
    _toolStart.disconnect();
    _toolUpdate.disconnect();
    _toolEnd.disconnect();
}

void Sketchwell::attachToExistingInput() {
    if (!_tool || !_isToolActive) {
        return;
    }
    if (IInputMethod* input = _tool->input()) {
        input->attachToExistingInput();
    }
}

void Sketchwell::tool_start_handler(int32_t) {
    _isDrawing = true;
    _onDrawStarted.dispatch();
}

void Sketchwell::tool_update_handler(int32_t) {
    _onDrawUpdated.dispatch();
}

void Sketchwell::tool_end_handler(int32_t, bool isLastPoint) {
    // With several pointers down, an end that is not the last leaves the stroke under way.
    if (!isLastPoint) {
        return;
    }
    // The merge reads the current tool's layer options, so it must come before a pending tool
    // replaces it. onDrawEnded goes last, so its listeners see the merged stack, isDrawing false
    // and the new tool.
    mergeAtCap();
    _isDrawing = false;
    if (_hasPendingTool) {
        setTool(_pendingTool);
    }
    _onDrawEnded.dispatch();
}

// ---- layers ----

int32_t Sketchwell::resolveDepth(int32_t depth) const {
    // _depths is ascending and never empty after setUp, so with depths 0 and 5, a depth of -1
    // gives 5.
    return depth == -1 ? _depths.back() : depth;
}

std::shared_ptr<Layer> Sketchwell::getLayer(const LayerOptions& options) {
    const int32_t depth = resolveDepth(options.depth);
    if (!hasDepth(depth)) {
        spawnDepth(depth);
    }
    // With a cap of 10, a request that finds ten created layers falls through to the top one.
    // mergeAtCap brings the count back to nine at the end of a stroke, so the next stroke has room
    // again.
    if (options.needsNewLayer && int32_t(_layers[depth].size()) < _maxLayers) {
        return createLayer(depth, options);
    }
    return topLayer(depth);
}

// Callers check hasDepth first: a second call for the same depth would list it twice and empty its
// layers.
void Sketchwell::spawnDepth(int32_t depth) {
    _depths.insert(std::upper_bound(_depths.begin(), _depths.end(), depth), depth);
    _layers[depth] = {};

    auto container = std::make_shared<Sprite>();
    container->setPosition(_viewport.x, _viewport.y);
    container->setMouseEnabled(false);
    auto base = std::make_shared<Layer>(_viewport, native::PixelSnapping::Auto, true, 0, "high",
                                        takeSpareBitmap());
    base->setEraseScratchSource(makeEraseScratchSource());
    // The base is the container's first child, so created layers, appended later, draw above it.
    container->addChild(base);
    _baseLayers[depth] = base;
    _containers[depth] = container;

    // A container's child index equals its depth's index in _depths, which keeps drawing order and
    // depth order alike. Spawning 3 between 0 and 5 gives {0, 3, 5} and inserts at index 1.
    const auto at = std::find(_depths.begin(), _depths.end(), depth) - _depths.begin();
    _containersContainer->addChildAt(container, int(at));
    linkLayers();
}

std::shared_ptr<Layer> Sketchwell::createLayer(int32_t depth, const LayerOptions& options) {
    // A spare is all zero: it serves only a layer whose fill is transparent.
    const bool isFillClear = (options.transparentColor >> 24) == 0;
    auto layer = std::make_shared<Layer>(_viewport, options.snapping, options.smooth,
                                         options.transparentColor, options.drawQuality,
                                         isFillClear ? takeSpareBitmap() : nullptr);
    layer->setEraseScratchSource(makeEraseScratchSource());
    layer->selectable = options.selectable;
    layer->setInteractive(options.interactive);
    layer->setGraphicContainerVisibility(options.graphicContainerVisibility);
    _containers.at(depth)->addChild(layer);
    // Appended here and to the container alike, so the list runs in drawing order, oldest at the
    // bottom.
    _layers[depth].push_back(layer);
    linkLayers();
    return layer;
}

// Falls back to the base layer when nothing has been created at the depth, and to null when the
// depth does not exist.
std::shared_ptr<Layer> Sketchwell::topLayer(int32_t depth) const {
    const auto created = createdLayers(depth);
    return created.empty() ? baseLayerOrNull(depth) : created.back();
}

std::shared_ptr<Layer> Sketchwell::baseLayerOrNull(int32_t depth) const {
    const auto it = _baseLayers.find(depth);
    return it == _baseLayers.end() ? nullptr : it->second;
}

std::span<const std::shared_ptr<Layer>> Sketchwell::createdLayers(int32_t depth) const {
    const auto it = _layers.find(depth);
    if (it == _layers.end()) {
        return {};
    }
    // The span views the stored vector, so it is good only until a layer of this depth is added or
    // removed.
    return it->second;
}

void Sketchwell::mergeAtCap() {
    // Tools that draw on the existing top layer never fill the depth, so they cause no merge.
    if (!_tool || !_tool->layerOptions().needsNewLayer) {
        return;
    }
    const int32_t depth = resolveDepth(_tool->layerOptions().depth);
    if (hasDepth(depth) && int32_t(_layers[depth].size()) == _maxLayers) {
        mergeOldest(depth);
    }
}

// Only the oldest layer may be merged: it lies directly above the base, so painting it there keeps
// the stacking order. A newer one would sink below older ones.
void Sketchwell::mergeOldest(int32_t depth) {
    auto& created = _layers[depth];
    if (created.empty()) {
        return;
    }
    // A copy, not a reference: disposeLayer erases this element from the vector, and the layer
    // must outlive that.
    const std::shared_ptr<Layer> oldest = created.front();
    const std::shared_ptr<Layer>& base = _baseLayers.at(depth);
    // The oldest layer lands in the base as it shows: its bitmap at its alpha, and whatever
    // live content it still holds.
    base->enterEditMode(oldest);
    base->draw();
    base->exitEditMode(*oldest);
    disposeLayer(depth, oldest);
}

// The layer must not be passed as a reference into _layers[depth], since the erase shifts or
// destroys the elements. Relinking comes last so that the layer above points past the disposed
// one.
void Sketchwell::disposeLayer(int32_t depth, const std::shared_ptr<Layer>& layer) {
    std::erase(_layers[depth], layer);
    layer->removeFromParent();
    keepSpareBitmap(layer->disposeKeepingPixels());
    linkLayers();
}

void Sketchwell::keepSpareBitmap(std::shared_ptr<native::BitmapData> pixels) {
    // Pixels beyond the limit are simply let go, so a clear of many layers keeps at most one
    // bitmap.
    if (pixels && _spareBitmaps.size() < MAX_SPARE_BITMAPS) {
        _spareBitmaps.push_back(std::move(pixels));
    }
}

// All layers are made over the same _viewport, so a spare needs no size check here.
std::shared_ptr<native::BitmapData> Sketchwell::takeSpareBitmap() {
    if (_spareBitmaps.empty()) {
        return nullptr;
    }
    auto spare = std::move(_spareBitmaps.back());
    _spareBitmaps.pop_back();
    // Only what the old layer painted is wiped; its other pages were never touched.
    return spare->handOverPixels(true);
}

void Sketchwell::flattenDepth(int32_t depth) {
    if (!hasDepth(depth)) {
        return;
    }
    // The count is read once because each merge shrinks the list. A depth of -1 is not resolved
    // here and does nothing.
    for (std::size_t n = _layers[depth].size(); n > 0; --n) {
        mergeOldest(depth);
    }
}

void Sketchwell::removeLayer(const std::shared_ptr<Layer>& layer) {
    for (const int32_t depth : _depths) {
        if (std::find(_layers[depth].begin(), _layers[depth].end(), layer) !=
            _layers[depth].end()) {
            disposeLayer(depth, layer);
            return;
        }
    }
}

void Sketchwell::clear() {
    for (const int32_t depth : _depths) {
        auto& created = _layers[depth];
        // disposeLayer would erase from the vector being walked, so the layers are disposed in
        // place, the list is emptied afterwards and the chain is rebuilt once at the end.
        for (const auto& layer : created) {
            layer->removeFromParent();
            keepSpareBitmap(layer->disposeKeepingPixels());
        }
        created.clear();
        _baseLayers.at(depth)->clear();
    }
    linkLayers();
}

// Rebuilds the whole chain from the bottom up. With two layers at depth 0 and none at depth 5, the
// first points to base 0, the second to the first, and base 5 to the second; base 0 points to
// nothing.
void Sketchwell::linkLayers() {
    std::shared_ptr<Layer> below;
    for (const int32_t depth : _depths) {
        const auto& base = _baseLayers.at(depth);
        base->layerBelow = below;
        below = base;
        for (const auto& layer : _layers[depth]) {
            layer->layerBelow = below;
            below = layer;
        }
    }
}

// ---- snapshots ----

std::shared_ptr<native::BitmapData> Sketchwell::createSnapshot(double scale) const {
    const double width = _viewport.x + _viewport.width * scale;
    const double height = _viewport.y + _viewport.height * scale;
    if (!(width >= 1 && height >= 1) || width * height > double(native::BitmapData::MAX_PIXELS)) {
        return nullptr;
    }
    auto snapshot = native::BitmapData::create(int(width), int(height), true, 0);
    const native::Matrix scaling = native::Matrix::scaling(scale, scale);
    // What a draw of the whole surface gives, with the layers' bitmaps sampled by rows.
    SnapshotPainter painter(*snapshot, native::IntRect::covering(_viewport),
                            concatenatedMatrix().inverted().then(scaling));
    painter.leaveOut(*_interactionPad);
    painter.paint(*this, scaling, native::ColorTransform{});
    return snapshot;
}

} // namespace sketchwell
