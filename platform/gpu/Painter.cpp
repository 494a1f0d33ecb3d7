#include "platform/gpu/Painter.h"

#include "platform/base/ErrorSink.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/ScaledBlit.h"
#include "platform/gpu/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace gpu {
namespace {

// Caches are rendered at most this large a side, whatever the renderer takes.
constexpr int MAX_CACHE_SIDE = 4096;
// The scaled copies' pixels: a few windows' worth, enough for the scaled art of any screen.
constexpr int64_t SCALED_COPY_WINDOWS = 3;

SDL_FPoint at(const Matrix& m, double x, double y) {
    const Point p = m.transform({x, y});
    return {float(p.x), float(p.y)};
}

// The pixel edge nearest to `v`, a half rounding down: the pixels between two such edges are the
// very pixels whose centres lie in the unrounded span (its left and top edges included), which
// is what a GPU fills for the span.
float pixelEdge(double v) {
    return float(std::ceil(v - 0.5));
}

// The parts of `area` outside `inner`: up to four bands, some of them empty.
std::array<IntRect, 4> bandsAround(const IntRect& area, const IntRect& inner) {
    const IntRect in = area.intersection(inner);
    if (in.isEmpty()) {
        return {area, IntRect{}, IntRect{}, IntRect{}};
    }
    return {IntRect{area.x, area.y, area.width, in.y - area.y},
            IntRect{area.x, in.bottom(), area.width, area.bottom() - in.bottom()},
            IntRect{area.x, in.y, in.x - area.x, in.height},
            IntRect{in.right(), in.y, area.right() - in.right(), in.height}};
}

// The corners of `local` on the target, in the order top left, top right, bottom right, bottom
// left of `local`; false when the quad covers no pixel. A quad that stays a rectangle there (moved,
// scaled or mirrored only) gets its edges on whole pixels, each edge rounded on its own: SDL's
// software renderer truncates a rectangle's position and size apart, which left one-pixel seams
// between quads sharing an edge at a fractional place (the slices of a nine-slice at a fractional
// scale). The texture coordinates stay: the texels fill the snapped rectangle, so no texel beside
// it is read, and art drawn one texel to a pixel stays sharp rather than falling between pixels.
// Turned and skewed quads keep their exact corners.
bool targetCorners(const Rectangle& local, const Matrix& m, std::array<SDL_FPoint, 4>& corners) {
    if (m.b != 0 || m.c != 0) {
        corners = {at(m, local.x, local.y), at(m, local.right(), local.y),
                   at(m, local.right(), local.bottom()), at(m, local.x, local.bottom())};
        return true;
    }
    const float l = pixelEdge(m.a * local.x + m.tx), r = pixelEdge(m.a * local.right() + m.tx);
    const float t = pixelEdge(m.d * local.y + m.ty), b = pixelEdge(m.d * local.bottom() + m.ty);
    corners = {SDL_FPoint{l, t}, SDL_FPoint{r, t}, SDL_FPoint{r, b}, SDL_FPoint{l, b}};
    return l != r && t != b;
}

} // namespace

Painter::Painter(RenderDevice& device)
    : _device(device), _renderer(device.renderer()),
      _scaledCopies(device.isSoftwareRenderer() ? std::make_unique<ScaledCopies>(device.renderer())
                                                : nullptr),
      _solidFill(device.isSoftwareRenderer() ? std::make_unique<SolidFill>(device.renderer())
                                             : nullptr) {}

int Painter::maxCacheSide() const {
    return std::min(MAX_CACHE_SIDE, _device.maxTextureSize());
}

void Painter::dropRendererCopies() {
    if (_scaledCopies != nullptr) {
        _scaledCopies->clear();
    }
    if (_solidFill != nullptr) {
        _solidFill->clear();
    }
}

void Painter::paintStage(const Stage& stage, const IntRect& viewport) {
    _stageTextures.clear();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    setClip(std::nullopt);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    if (_scaledCopies != nullptr) {
        _scaledCopies->setBudgetPixels(SCALED_COPY_WINDOWS * width * height);
    }
    // Whatever of the output the viewport leaves (a letterboxed window) stays black.
    for (const IntRect& band : bandsAround({0, 0, width, height}, viewport)) {
        fillOpaque(band, 0x000000);
    }
    paintViewport(stage, viewport);
}

void Painter::paintStageArea(const Stage& stage, const IntRect& viewport, const IntRect& area) {
    if (area.isEmpty()) {
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _passArea = area;
    setClip(std::nullopt);
    for (const IntRect& band : bandsAround(area, viewport)) {
        fillOpaque(band, 0x000000);
    }
    paintViewport(stage, viewport);
    _passArea.reset();
    setClip(std::nullopt);
}

void Painter::paintViewport(const Stage& stage, const IntRect& viewport) {
    const Matrix mapping = toViewport(stage, viewport);
    _stagePixelsPerUnit = pixelsPerUnitOf(mapping);
    fillOpaque(_passArea ? viewport.intersection(*_passArea) : viewport, stage.color());
    setClip(viewport);
    if (_clip->isEmpty()) {
        setClip(std::nullopt);
        return;
    }
    _recording.push_back(&_stageTextures);
    for (const auto& child : stage.children()) {
        paint(*child, mapping, 1.0);
    }
    flush();
    _recording.pop_back();
    setClip(std::nullopt);
}

void Painter::fillOpaque(const IntRect& area, uint32_t rgb) {
    if (area.isEmpty() || (_solidFill != nullptr && _solidFill->fill(area, rgb))) {
        return;
    }
    SDL_SetRenderDrawColor(_renderer, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255);
    const SDL_Rect fill{area.x, area.y, area.width, area.height};
    SDL_RenderFillRect(_renderer, &fill);
}

Matrix Painter::toViewport(const Stage& stage, const IntRect& viewport) {
    const double sx = double(viewport.width) / stage.stageWidth();
    const double sy = double(viewport.height) / stage.stageHeight();
    return Matrix::scaling(sx, sy).then(Matrix::translation(viewport.x, viewport.y));
}

bool Painter::haveStageTexturesChanged() const {
    return std::any_of(_stageTextures.begin(), _stageTextures.end(), [](const auto& d) {
        const TexturePtr texture = d.texture.lock();
        return texture != nullptr && texture->generation() != d.generation;
    });
}

void Painter::paint(const DisplayObject& object, const Matrix& parentToTarget, double parentAlpha) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    // Drawing the window's changed area, what lies wholly outside it is skipped.
    if (_passArea && object.shownArea().intersection(*_passArea).isEmpty()) {
        return;
    }
    const Matrix toTarget = object.transformationMatrix().then(parentToTarget);
    const double alpha = parentAlpha * object.alpha();
    if (object.isCached()) {
        paintCached(object, toTarget, alpha);
    } else {
        paintUncached(object, toTarget, alpha);
    }
}

void Painter::paintUncached(const DisplayObject& object, const Matrix& toTarget, double alpha) {
    object.paintContent(*this, toTarget, alpha);
    const DisplayObjectContainer* container = object.asContainer();
    if (container == nullptr || container->children().empty()) {
        return;
    }
    const std::optional<Rectangle>& clipRect = container->clipRect();
    const std::optional<IntRect> outer = _ownClip;
    if (clipRect) {
        IntRect clip = IntRect::nearest(toTarget.transformBounds(*clipRect));
        if (outer) {
            clip = clip.intersection(*outer);
        }
        if (clip.isEmpty()) {
            return;
        }
        setClip(clip);
        if (_clip->isEmpty()) {
            setClip(outer);
            return;
        }
    }
    for (const auto& child : container->children()) {
        paint(*child, toTarget, alpha);
    }
    if (clipRect) {
        setClip(outer);
    }
}

void Painter::paintCached(const DisplayObject& object, const Matrix& toTarget, double alpha) {
    RenderCache& cache = object.cache();
    // With the stage at 2 pixels per unit, an object shown at 1 still asks for a cache at 2.
    const double wanted = std::max(pixelsPerUnitOf(toTarget), _stagePixelsPerUnit);
    if (cache.needsRender(wanted)) {
        renderCache(object, cache, wanted);
    }
    if (cache.hasFailed) {
        // Direct painting records its own textures, so an enclosing cache still learns of them.
        paintUncached(object, toTarget, alpha);
        return;
    }
    // An enclosing cache depends on everything this one drew from.
    record(cache.dependencies);
    // No texture and no failure means the object had empty bounds and there is nothing to draw.
    if (cache.texture != nullptr) {
        drawTexture(cache.texture, {0, 0, cache.texture->width(), cache.texture->height()},
                    cache.localRect, toTarget, 0xFFFFFF, alpha);
    }
}

void Painter::renderCache(const DisplayObject& object, RenderCache& cache, double pixelsPerUnit) {
    flush();
    cache.texture.reset();
    cache.dependencies.clear();
    cache.isStale = false;
    cache.hasFailed = false;
    cache.pixelsPerUnit = pixelsPerUnit;
    const Rectangle bounds = object.localBounds();
    if (bounds.isEmpty() || !std::isfinite(bounds.width) || !std::isfinite(bounds.height)) {
        return;
    }
    const double k = cacheScale(bounds, pixelsPerUnit, maxCacheSide());
    const int x0 = int(std::floor(bounds.x * k)), y0 = int(std::floor(bounds.y * k));
    const int w = int(std::ceil(bounds.right() * k)) - x0,
              h = int(std::ceil(bounds.bottom() * k)) - y0;
    SDL_Texture* target = w > 0 && h > 0 ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                             SDL_TEXTUREACCESS_TARGET, w, h)
                                         : nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (target == nullptr || SDL_SetRenderTarget(_renderer, target) != 0) {
        // In the middle of a frame nobody waits for this: the object draws directly, and the
        // sink hears why, once for each rendering that failed.
        platform::reportError(platform::Error("render target " + std::to_string(w) + "x" +
                                              std::to_string(h) +
                                              " could not be made: " + SDL_GetError()));
        if (target != nullptr) {
            SDL_DestroyTexture(target);
        }
        cache.hasFailed = true;
        return;
    }
    // The cache holds the whole subtree, whatever part of the window is drawn.
    const std::optional<IntRect> outerClip = _ownClip;
    const std::optional<IntRect> outerPass = std::exchange(_passArea, std::nullopt);
    _clip.reset();
    _ownClip.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    _recording.push_back(&cache.dependencies);
    // The object's own transform and alpha stay outside: they apply when the cache is drawn.
    paintUncached(object, Matrix{k, 0, 0, k, -double(x0), -double(y0)}, 1.0);
    flush();
    _recording.pop_back();

    _readback.resize(size_t(w) * size_t(h));
    const bool isRead = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                             _readback.data(), w * 4) == 0;
    if (!isRead) {
        platform::reportError(
            platform::Error(std::string("render target could not be read: ") + SDL_GetError()));
    }
    SDL_SetRenderTarget(_renderer, previous);
    SDL_DestroyTexture(target);
    _passArea = outerPass;
    setClip(outerClip);
    applyClip();
    if (!isRead) {
        cache.hasFailed = true;
        return;
    }
    if (const auto& filter = object.filter()) {
        filter->applyPremultiplied(_readback.data(), _readback.size());
    }
    TextureResult texture = _device.createTexture(_readback, w, h, k);
    if (!texture.isOk()) {
        platform::reportError(texture.error());
    }
    cache.texture = std::move(texture).valueOr(nullptr);
    cache.localRect = {x0 / k, y0 / k, w / k, h / k};
    cache.hasFailed = cache.texture == nullptr;
}

void Painter::drawTexture(const TexturePtr& texture, const IntRect& texels, const Rectangle& local,
                          const Matrix& toTarget, uint32_t rgb, double alpha) {
    if (texture == nullptr) {
        return;
    }
    // Recorded even while released, so a cache notices when the texture is filled again.
    record(texture);
    SDL_Texture* sdl = texture->sdlTexture();
    if (sdl == nullptr) {
        _onReleasedTextureDrawn.dispatch(*texture);
        return;
    }
    if (texels.isEmpty() || local.isEmpty()) {
        return;
    }
    const double tw = texture->width(), th = texture->height();
    const Rectangle uv{texels.x / tw, texels.y / th, texels.width / tw, texels.height / th};
    addQuad(sdl, local, toTarget, _device.vertexColor(rgb, alpha), uv);
    if (_batchTexture == sdl) {
        _batchSource = texture;
    }
}

void Painter::drawColor(const Rectangle& local, const Matrix& toTarget, uint32_t rgb,
                        double alpha) {
    if (local.isEmpty()) {
        return;
    }
    // Coloured quads use the renderer's ordinary alpha blend, so their colour stays straight.
    const SDL_Color color{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb),
                          uint8_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
    addQuad(nullptr, local, toTarget, color, {});
}

void Painter::addQuad(SDL_Texture* texture, const Rectangle& local, const Matrix& toTarget,
                      SDL_Color color, const Rectangle& uv) {
    std::array<SDL_FPoint, 4> corners;
    if (!targetCorners(local, toTarget, corners)) {
        return;
    }
    // Quads wholly outside the clip (the items of a list scrolled out of view) are not sent.
    if (_clip) {
        float l = corners[0].x, t = corners[0].y, r = l, b = t;
        for (const SDL_FPoint& p : corners) {
            l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
        }
        if (r <= float(_clip->x) || b <= float(_clip->y) || l >= float(_clip->right()) ||
            t >= float(_clip->bottom())) {
            return;
        }
    }
    if (texture != _batchTexture) {
        flush();
        _batchTexture = texture;
    }
    const int base = int(_vertices.size());
    const float u0 = float(uv.x), v0 = float(uv.y), u1 = float(uv.right()), v1 = float(uv.bottom());
    _vertices.push_back({corners[0], color, {u0, v0}});
    _vertices.push_back({corners[1], color, {u1, v0}});
    _vertices.push_back({corners[2], color, {u1, v1}});
    _vertices.push_back({corners[3], color, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) {
        _indices.push_back(base + i);
    }
}

void Painter::flush() {
    if (!_vertices.empty()) {
        sendBatch();
    }
    _vertices.clear();
    _indices.clear();
    _batchSource.reset();
}

void Painter::sendBatch() {
    const size_t quads = _vertices.size() / 4;
    if (_scaledCopies == nullptr || _batchTexture == nullptr || _batchSource == nullptr ||
        _batchSource->sdlTexture() != _batchTexture) {
        sendQuads(0, quads);
        return;
    }
    // Runs of quads sent as they are, between quads drawn from scaled copies, in their order.
    size_t first = 0;
    for (size_t quad = 0; quad < quads; ++quad) {
        SDL_Rect texels{};
        SDL_Rect place{};
        if (!isScaledBlit(quad, texels, place)) {
            continue;
        }
        sendQuads(first, quad - first);
        first = quad + 1;
        drawScaledCopy(_vertices[quad * 4].color, texels, place);
    }
    sendQuads(first, quads - first);
}

void Painter::sendQuads(size_t first, size_t count) {
    if (count == 0) {
        return;
    }
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), int(_vertices.size()),
                       _indices.data() + first * 6, int(count * 6));
}

// The renderer carries out an axis-aligned, unmirrored textured quad as a blit from the texels
// its texture coordinates cover, truncated, to the pixels its corners cover, truncated: these are
// worked out here the very same way, in floats. Quads it blits one texel a pixel need no copy;
// mirrored and turned ones it draws otherwise, the same under any clip.
bool Painter::isScaledBlit(size_t quad, SDL_Rect& texels, SDL_Rect& place) const {
    const SDL_Vertex* v = _vertices.data() + quad * 4;
    const SDL_FPoint& tl = v[0].position;
    const SDL_FPoint& br = v[2].position;
    const bool isAxisAligned = v[1].position.y == tl.y && v[3].position.x == tl.x &&
                               v[1].position.x == br.x && v[3].position.y == br.y;
    if (!isAxisAligned || !(tl.x < br.x) || !(tl.y < br.y) ||
        !(v[0].tex_coord.x < v[2].tex_coord.x) || !(v[0].tex_coord.y < v[2].tex_coord.y)) {
        return false;
    }
    const float tw = float(_batchSource->width());
    const float th = float(_batchSource->height());
    texels.x = int(v[0].tex_coord.x * tw);
    texels.y = int(v[0].tex_coord.y * th);
    texels.w = int(v[2].tex_coord.x * tw - float(texels.x));
    texels.h = int(v[2].tex_coord.y * th - float(texels.y));
    place = {int(tl.x), int(tl.y), int(br.x - tl.x), int(br.y - tl.y)};
    if (place.w <= 0 || place.h <= 0 || texels.w <= 0 || texels.h <= 0) {
        return false;
    }
    return place.w != texels.w || place.h != texels.h;
}

void Painter::drawScaledCopy(SDL_Color color, const SDL_Rect& texels, const SDL_Rect& place) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const IntRect target{0, 0, width, height};
    const IntRect own = _ownClip ? _ownClip->intersection(target) : target;
    const std::optional<ScaledBlit> blit = scaledBlitRects(
        {texels.x, texels.y, texels.w, texels.h}, {place.x, place.y, place.w, place.h}, own, target,
        _batchSource->width(), _batchSource->height());
    if (!blit) {
        return;
    }
    SDL_Texture* copy = _scaledCopies->copyOf(_batchSource, _batchTexture, blit->source,
                                              blit->destination.w, blit->destination.h);
    // Making a copy went to another render target and back, which forgets the clip.
    applyClip();
    if (copy == nullptr) {
        SDL_RenderCopy(_renderer, _batchTexture, &texels, &place);
        return;
    }
    SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(copy, color.a);
    SDL_RenderCopy(_renderer, copy, nullptr, &blit->destination);
}

void Painter::record(const TexturePtr& texture) {
    for (std::vector<RenderCache::Dependency>* list : _recording) {
        const bool isKnown = std::any_of(
            list->begin(), list->end(), [&](const auto& d) { return d.texture.lock() == texture; });
        if (!isKnown) {
            list->push_back({texture, texture->generation()});
        }
    }
}

void Painter::record(const std::vector<RenderCache::Dependency>& dependencies) {
    for (const RenderCache::Dependency& d : dependencies) {
        // Textures that no longer exist are left out.
        if (TexturePtr texture = d.texture.lock()) {
            record(texture);
        }
    }
}

void Painter::setClip(const std::optional<IntRect>& own) {
    std::optional<IntRect> clip = own;
    if (_passArea) {
        clip = own ? own->intersection(*_passArea) : *_passArea;
    }
    if (own == _ownClip && clip == _clip) {
        return;
    }
    flush();
    _ownClip = own;
    _clip = clip;
    applyClip();
}

void Painter::applyClip() {
    if (_clip) {
        const SDL_Rect r{_clip->x, _clip->y, _clip->width, _clip->height};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

} // namespace gpu
