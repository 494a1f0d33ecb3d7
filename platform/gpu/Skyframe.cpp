/*
 * Drives a GPU display tree and a native overlay drawn over it, frame by frame. A frame first
 * advances the animations, then gathers the overlay's and the tree's changes into one changed
 * area, and draws either the whole output or just the changed pieces. The needs-draw flag forces a
 * whole frame after state changes that the trees do not report themselves. Pointer input reaches
 * the native stage first, and the GPU tree only when nothing native was hit.
 */
#include "platform/gpu/Skyframe.h"

#include "platform/gpu/ChangedArea.h"
#include "platform/gpu/RenderCache.h"
#include "platform/gpu/Sprite.h"
#include "platform/native/Stage.h"

#include <algorithm>

namespace gpu {
namespace {

// Sides of at least 1 keep the divisions by the viewport's size valid.
IntRect cleanViewport(const IntRect& v) {
    return {v.x, v.y, std::max(1, v.width), std::max(1, v.height)};
}

// Past this share of the window, one whole frame costs less than its changed pieces.
constexpr double WHOLE_SHARE = 0.5;

int64_t pixelsOf(const IntRect& r) {
    return r.isEmpty() ? 0 : int64_t(r.width) * r.height;
}

} // namespace

// The stage takes its size from the first viewport. A later setViewport leaves that size alone, so
// the content scales instead.
Skyframe::Skyframe(SDL_Renderer* renderer, const IntRect& viewport, RootFactory rootFactory,
                   std::shared_ptr<native::Stage> nativeStage)
    : _device(std::make_unique<RenderDevice>(renderer)), _juggler(std::make_shared<Juggler>()),
      _stage(
          std::make_shared<Stage>(cleanViewport(viewport).width, cleanViewport(viewport).height)),
      _overlay(std::make_unique<NativeOverlayContainer>(*_device, std::move(nativeStage))),
      _painter(*_device), _rootFactory(std::move(rootFactory)), _viewport(cleanViewport(viewport)),
      _redrawsChangedArea(_device->isSoftwareRenderer()) {
    // The listener captures `this`, so the destructor removes it under the same key.
    _device->onRestored().add(signals::ListenerKey(this, 0), [this] {
        _needsDraw = true;
        _painter.dropRendererCopies();
        _stage->onContextCreated().dispatch();
    });
}

Skyframe::~Skyframe() {
    _device->onRestored().remove(signals::ListenerKey(this, 0));
}

void Skyframe::setRedrawsChangedArea(bool v) {
    _redrawsChangedArea = v;
    _needsDraw = true;
}

void Skyframe::setViewport(const IntRect& viewport) {
    _needsDraw = true;
    _viewport = cleanViewport(viewport);
}

// A viewport 1600 wide over a stage 800 wide gives 2.
double Skyframe::contentScaleFactor() const {
    return double(_viewport.width) / _stage->stageWidth();
}

// With a viewport at x 100, 1600 wide, and a stage 800 wide, pixel 900 maps to (900 - 100) * 800 /
// 1600 = 400.
Point Skyframe::viewportToStage(Point pixel) const {
    return {(pixel.x - _viewport.x) * _stage->stageWidth() / _viewport.width,
            (pixel.y - _viewport.y) * _stage->stageHeight() / _viewport.height};
}

void Skyframe::initialize() {
    if (_isInitialized) {
        return;
    }
    // Set before the signals run, so a listener that leads back here returns at once instead of
    // making a second root.
    _isInitialized = true;
    _onContextCreated.dispatch();
    _root = _rootFactory ? _rootFactory() : nullptr;
    if (_root == nullptr) {
        _root = std::make_shared<Sprite>();
    }
    // The root is attached before the stage's own context signal, so that signal finds it in
    // place. A missing or null-returning factory gets an empty sprite.
    _stage->addChildAt(_root, 0);
    _onRootCreated.dispatch();
    _stage->onContextCreated().dispatch();
}

void Skyframe::start() {
    // Only a real switch forces a draw, because started and stopped frames are drawn differently;
    // a repeated call changes nothing.
    _needsDraw = _needsDraw || !_isStarted;
    _isStarted = true;
}

void Skyframe::stop() {
    _needsDraw = _needsDraw || _isStarted;
    _isStarted = false;
}

// While stopped, time does not advance, but changes are still drawn. Returns whether a frame was
// drawn.
bool Skyframe::nextFrame(double seconds) {
    initialize();
    if (_isStarted) {
        _juggler->advanceTime(seconds);
        _stage->enterFrame();
    }
    return renderIfChanged();
}

void Skyframe::render() {
    _overlay->setLayout(_viewport, _stage->stageWidth(), _stage->stageHeight());
    _changed.clear();
    // The overlay is updated here too, so that its pending changes are in the picture about to be
    // drawn.
    _overlay->update(&_changed);
    draw(true);
}

bool Skyframe::renderIfChanged() {
    _overlay->setLayout(_viewport, _stage->stageWidth(), _stage->stageHeight());
    // The overlay's damage is redrawn and uploaded whether or not the GPU tree changed.
    _changed.clear();
    const bool isOverlayChanged = _overlay->update(&_changed);
    const bool haveTexturesChanged = _isStarted && _painter.haveStageTexturesChanged();
    const bool isTreeChanged = _stage->hasChanged() || haveTexturesChanged;
    if (!isOverlayChanged && !isTreeChanged && !_needsDraw) {
        return false;
    }
    // Where a texture changed, which objects show it is not known here.
    draw(_needsDraw || haveTexturesChanged || _stage->needsWholeRedraw());
    return true;
}

void Skyframe::draw(bool isWhole) {
    _hasDrawn = true;
    if (_isStarted) {
        drawTree(isWhole);
    } else {
        // The colour is split by bytes: 0x336699 gives 0x33, 0x66 and 0x99, as each cast keeps the
        // low eight bits.
        const uint32_t c = _stage->color();
        SDL_SetRenderDrawColor(_device->renderer(), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c),
                               255);
        SDL_RenderClear(_device->renderer());
        _overlay->draw();
        _drawnArea.assign(1, outputRect());
    }
    // After the walk: content that makes its texture as it is first drawn is drawn already.
    _needsDraw = false;
    _stage->markDrawn();
}

void Skyframe::drawTree(bool isWhole) {
    // Added before the walk, so areas that objects have left are redrawn along with those they now
    // cover.
    for (const IntRect& vacated : _stage->vacatedArea().rects()) {
        _changed.add(vacated);
    }
    // The walk runs on every frame drawn: it keeps the shown areas that the next frame starts
    // from, and the painter skips by them.
    const Matrix mapping = Painter::toViewport(*_stage, _viewport);
    const ChangedArea walk(mapping, _viewport, pixelsPerUnitOf(mapping), _painter.maxCacheSide());
    walk.collect(*_stage, _changed);
    const IntRect output = outputRect();
    // Pixels in overlapping rectangles count twice, which only tips the choice towards a whole
    // frame. For an output of 1000 by 800 the limit is 400000 pixels; exactly that many are still
    // drawn in pieces.
    int64_t changedPixels = 0;
    _drawnArea.clear();
    for (const IntRect& r : _changed.rects()) {
        const IntRect inside = r.intersection(output);
        changedPixels += pixelsOf(inside);
        if (!inside.isEmpty()) {
            _drawnArea.push_back(inside);
        }
    }
    if (isWhole || !_redrawsChangedArea ||
        double(changedPixels) > WHOLE_SHARE * double(pixelsOf(output))) {
        drawWhole();
        return;
    }
    // Each piece is drawn whole, tree and overlay, so pieces may overlap.
    for (const IntRect& area : _drawnArea) {
        _painter.paintStageArea(*_stage, _viewport, area);
        _overlay->drawArea(area);
    }
}

void Skyframe::drawWhole() {
    _painter.paintStage(*_stage, _viewport);
    _overlay->draw();
    _drawnArea.assign(1, outputRect());
}

// The viewport stands in when the renderer cannot tell its output size.
IntRect Skyframe::outputRect() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_device->renderer(), &width, &height) != 0) {
        return _viewport;
    }
    return {0, 0, width, height};
}

bool Skyframe::handleEvent(const SDL_Event& event) {
    if (!_handlesLostContext) {
        return false;
    }
    return _device->handleEvent(event);
}

void Skyframe::pointerDown(Point stagePoint) {
    native::Stage& nativeStage = _overlay->stage();
    // Decided before the native dispatch, whose listeners may change either tree.
    const bool isNativeHit = _overlay->hitTest(stagePoint) != nullptr;
    nativeStage.pointerDown(stagePoint.x, stagePoint.y);
    // Remembered for the whole press: moves and the release reach the GPU tree only if it took the
    // press, even if the native tree changes meanwhile.
    _isGpuTouch = !isNativeHit && _isStarted && _stage->pointerDown(stagePoint);
}

void Skyframe::pointerMove(Point stagePoint) {
    _overlay->stage().pointerMove(stagePoint.x, stagePoint.y);
    if (_isGpuTouch) {
        _stage->pointerMove(stagePoint);
    }
}

void Skyframe::pointerUp(Point stagePoint) {
    _overlay->stage().pointerUp(stagePoint.x, stagePoint.y);
    if (_isGpuTouch) {
        // Cleared before the dispatch, so a new press begun by a listener is not wiped out
        // afterwards.
        _isGpuTouch = false;
        _stage->pointerUp(stagePoint);
    }
}

} // namespace gpu
