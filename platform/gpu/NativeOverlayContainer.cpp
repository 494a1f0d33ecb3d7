/*
 * Mirrors the native stage's rendered buffer into one SDL texture and copies that over the
 * viewport. setLayout builds the renderer and the texture; update then brings changed rectangles
 * over, and draw or drawArea shows them, so update has to come first in a frame. _renderer is null
 * while the layout is empty, which the drawing steps check along with _texture. The device's
 * restored signal leads back to makeTexture, which blanks the texture and asks for a full redraw.
 */
#include "platform/gpu/NativeOverlayContainer.h"

#include "platform/base/ErrorSink.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/native/DirtyRegion.h"
#include "platform/native/OverlayRenderer.h"
#include "platform/native/PixelKernels.h"
#include "platform/native/Stage.h"

#include <SDL.h>

#include <utility>

namespace gpu {

NativeOverlayContainer::NativeOverlayContainer(RenderDevice& device,
                                               std::shared_ptr<native::Stage> stage)
    : _device(device),
      _stage(stage != nullptr ? std::move(stage) : std::make_shared<native::Stage>(1, 1)) {
    _device.onRestored().add(signals::ListenerKey(this, 0), [this] { restore(); });
}

// Defined here because unique_ptr needs the full OverlayRenderer type to destroy it. The listener
// captures this and must not outlive the object.
NativeOverlayContainer::~NativeOverlayContainer() {
    _device.onRestored().remove(signals::ListenerKey(this, 0));
    if (_texture != nullptr) {
        SDL_DestroyTexture(_texture);
    }
}

// Taken from the width alone: 1280 pixels over 640 units give 2.
double NativeOverlayContainer::scale() const {
    return _stageWidth > 0 ? double(_viewport.width) / _stageWidth : 1.0;
}

void NativeOverlayContainer::setLayout(const IntRect& viewport, int stageWidth, int stageHeight) {
    if (viewport == _viewport && stageWidth == _stageWidth && stageHeight == _stageHeight &&
        _renderer != nullptr) {
        return;
    }
    _viewport = viewport;
    _stageWidth = stageWidth;
    _stageHeight = stageHeight;
    _stage->setSize(stageWidth, stageHeight);
    // With an empty layout the renderer stays null, and an earlier texture is kept but not drawn.
    _renderer.reset();
    _isFresh = true;
    if (viewport.isEmpty() || stageWidth <= 0 || stageHeight <= 0) {
        return;
    }
    // scale() reads the fields stored above, so they must be set before this.
    _renderer = std::make_unique<native::OverlayRenderer>(*_stage, viewport.width, viewport.height,
                                                          scale());
    makeTexture();
}

void NativeOverlayContainer::makeTexture() {
    if (_texture != nullptr) {
        SDL_DestroyTexture(_texture);
    }
    _texture = SDL_CreateTexture(_device.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STREAMING, _viewport.width, _viewport.height);
    if (_texture == nullptr) {
        // Called from a layout or a restore, with nobody to hand the failure to.
        platform::reportError(platform::Error(
            "the native overlay's texture " + std::to_string(_viewport.width) + "x" +
            std::to_string(_viewport.height) + " could not be made: " + SDL_GetError()));
        return;
    }
    // Noted for each texture made, as it decides whether update uploads the premultiplied pixels
    // directly or converts them.
    _isPremultipliedBlend = _device.isPremultipliedBlend();
    SDL_SetTextureBlendMode(_texture, _device.textureBlendMode());
    // Nothing of the native layer shows until it is drawn.
    _scratch.assign(size_t(_viewport.width) * size_t(_viewport.height), 0);
    SDL_UpdateTexture(_texture, nullptr, _scratch.data(), _viewport.width * 4);
    if (_renderer != nullptr) {
        // A new texture holds none of the buffer, so the whole of it must count as dirty, not just
        // later changes.
        _renderer->invalidateAll();
    }
}

void NativeOverlayContainer::restore() {
    _isFresh = true;
    if (_renderer != nullptr) {
        makeTexture();
    }
}

void NativeOverlayContainer::render() {
    update();
    draw();
}

bool NativeOverlayContainer::update(native::DirtyRegion* changed) {
    // Read once and cleared: the next call reports a change only for newly dirty rectangles.
    const bool isFresh = std::exchange(_isFresh, false);
    if (isFresh && changed != nullptr) {
        changed->add(_viewport);
    }
    if (_renderer == nullptr || _texture == nullptr) {
        return isFresh;
    }
    const std::vector<native::IntRect>& rects = _renderer->render();
    const bool isChanged = isFresh || !rects.empty();
    const native::BitmapData& buffer = _renderer->buffer();
    const uint32_t* pixels = buffer.pixels();
    const IntRect bounds{0, 0, std::min(_viewport.width, buffer.width()),
                         std::min(_viewport.height, buffer.height())};
    for (const IntRect& dirty : rects) {
        const IntRect r = dirty.intersection(bounds);
        if (r.isEmpty() || pixels == nullptr) {
            continue;
        }
        if (changed != nullptr) {
            // From buffer to window pixels: x = 10 in a viewport starting at 100 is window x =
            // 110.
            changed->add({r.x + _viewport.x, r.y + _viewport.y, r.width, r.height});
        }
        const SDL_Rect sr{r.x, r.y, r.width, r.height};
        // Rows are a full buffer width apart: in an 800-wide buffer, x = 10, y = 2 is pixel 1610.
        const uint32_t* first = pixels + size_t(r.y) * size_t(buffer.width()) + size_t(r.x);
        if (_isPremultipliedBlend) {
            SDL_UpdateTexture(_texture, &sr, first, buffer.width() * 4);
            continue;
        }
        // Scratch rows are packed to the rectangle's width, hence the different pitch in the
        // upload below.
        _scratch.resize(size_t(r.width) * size_t(r.height));
        for (int row = 0; row < r.height; ++row) {
            native::kernels::unpremultiplyRow(_scratch.data() + size_t(row) * size_t(r.width),
                                              first + size_t(row) * size_t(buffer.width()),
                                              r.width);
        }
        SDL_UpdateTexture(_texture, &sr, _scratch.data(), r.width * 4);
    }
    return isChanged;
}

void NativeOverlayContainer::draw() {
    if (_renderer == nullptr || _texture == nullptr) {
        return;
    }
    const SDL_Rect destination{_viewport.x, _viewport.y, _viewport.width, _viewport.height};
    SDL_RenderCopy(_device.renderer(), _texture, nullptr, &destination);
}

void NativeOverlayContainer::drawArea(const IntRect& area) {
    if (_renderer == nullptr || _texture == nullptr) {
        return;
    }
    // One texel a pixel: the part is the same pixels as that part of a whole draw.
    const IntRect part = area.intersection(_viewport);
    if (part.isEmpty()) {
        return;
    }
    // For a viewport at x = 100, an area from 90 to 120 draws window pixels 100 to 120 from texels
    // 0 to 20.
    const SDL_Rect source{part.x - _viewport.x, part.y - _viewport.y, part.width, part.height};
    const SDL_Rect destination{part.x, part.y, part.width, part.height};
    SDL_RenderCopy(_device.renderer(), _texture, &source, &destination);
}

native::DisplayObject* NativeOverlayContainer::hitTest(Point stagePoint) const {
    return _stage->hitTarget(stagePoint.x, stagePoint.y);
}

} // namespace gpu
