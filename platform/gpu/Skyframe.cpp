#include "platform/gpu/Skyframe.h"

#include "platform/gpu/Sprite.h"
#include "platform/native/Stage.h"

#include <algorithm>
#include <cmath>

namespace gpu {
namespace {

IntRect cleanViewport(const IntRect& v) {
    return {v.x, v.y, std::max(1, v.width), std::max(1, v.height)};
}

} // namespace

Skyframe::Skyframe(SDL_Renderer* renderer, const IntRect& viewport, RootFactory rootFactory,
                   std::shared_ptr<native::Stage> nativeStage)
    : _device(std::make_unique<RenderDevice>(renderer)), _juggler(std::make_shared<Juggler>()),
      _stage(
          std::make_shared<Stage>(cleanViewport(viewport).width, cleanViewport(viewport).height)),
      _overlay(std::make_unique<NativeOverlayContainer>(*_device, std::move(nativeStage))),
      _painter(*_device), _rootFactory(std::move(rootFactory)), _viewport(cleanViewport(viewport)) {
    _device->onRestored().add(signals::ListenerKey(this, 0), [this] {
        _needsDraw = true;
        _stage->onContextCreated().dispatch();
    });
}

Skyframe::~Skyframe() {
    _device->onRestored().remove(signals::ListenerKey(this, 0));
}

void Skyframe::setViewport(const IntRect& viewport) {
    _needsDraw = true;
    _viewport = cleanViewport(viewport);
}

double Skyframe::contentScaleFactor() const {
    return double(_viewport.width) / _stage->stageWidth();
}

Point Skyframe::viewportToStage(Point pixel) const {
    return {(pixel.x - _viewport.x) * _stage->stageWidth() / _viewport.width,
            (pixel.y - _viewport.y) * _stage->stageHeight() / _viewport.height};
}

void Skyframe::initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _onContextCreated.dispatch();
    _root = _rootFactory ? _rootFactory() : nullptr;
    if (_root == nullptr) {
        _root = std::make_shared<Sprite>();
    }
    _stage->addChildAt(_root, 0);
    _onRootCreated.dispatch();
    _stage->onContextCreated().dispatch();
}

void Skyframe::start() {
    _needsDraw = _needsDraw || !_isStarted;
    _isStarted = true;
}

void Skyframe::stop() {
    _needsDraw = _needsDraw || _isStarted;
    _isStarted = false;
}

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
    _overlay->update();
    draw();
}

bool Skyframe::renderIfChanged() {
    _overlay->setLayout(_viewport, _stage->stageWidth(), _stage->stageHeight());
    // The overlay's damage is redrawn and uploaded whether or not the GPU tree changed.
    const bool isOverlayChanged = _overlay->update();
    const bool isTreeChanged =
        _stage->hasChanged() || (_isStarted && _painter.haveStageTexturesChanged());
    if (!isOverlayChanged && !isTreeChanged && !_needsDraw) {
        return false;
    }
    draw();
    return true;
}

void Skyframe::draw() {
    _hasDrawn = true;
    if (_isStarted) {
        _painter.paintStage(*_stage, _viewport);
    } else {
        const uint32_t c = _stage->color();
        SDL_SetRenderDrawColor(_device->renderer(), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c),
                               255);
        SDL_RenderClear(_device->renderer());
    }
    _overlay->draw();
    // After the walk: content that makes its texture as it is first drawn is drawn already.
    _needsDraw = false;
    _stage->markDrawn();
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
        _isGpuTouch = false;
        _stage->pointerUp(stagePoint);
    }
}

} // namespace gpu
