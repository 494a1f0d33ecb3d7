#include "platform/gpu/Painter.h"

#include "platform/base/ErrorSink.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace gpu {
namespace {

// Caches are rendered at most this large a side, whatever the renderer takes.
constexpr int MAX_CACHE_SIDE = 4096;

double pixelsPerUnitOf(const Matrix& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

IntRect snapped(const Rectangle& r) {
    const int l = int(std::lround(r.x)), t = int(std::lround(r.y));
    return {l, t, int(std::lround(r.right())) - l, int(std::lround(r.bottom())) - t};
}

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

Painter::Painter(RenderDevice& device) : _device(device), _renderer(device.renderer()) {}

void Painter::paintStage(const Stage& stage, const IntRect& viewport) {
    const double sx = double(viewport.width) / stage.stageWidth();
    const double sy = double(viewport.height) / stage.stageHeight();
    _stagePixelsPerUnit = std::sqrt(std::abs(sx * sy));
    const uint32_t c = stage.color();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    setClip(std::nullopt);
    // Whatever of the output the viewport leaves (a letterboxed window) stays black.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawColor(_renderer, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255);
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderFillRect(_renderer, &area);
    setClip(viewport);
    const Matrix toViewport =
        Matrix::scaling(sx, sy).then(Matrix::translation(viewport.x, viewport.y));
    _stageTextures.clear();
    _recording.push_back(&_stageTextures);
    for (const auto& child : stage.children()) {
        paint(*child, toViewport, 1.0);
    }
    flush();
    _recording.pop_back();
    setClip(std::nullopt);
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
    const std::optional<IntRect> outer = _clip;
    if (clipRect) {
        IntRect clip = snapped(toTarget.transformBounds(*clipRect));
        if (outer) {
            clip = clip.intersection(*outer);
        }
        if (clip.isEmpty()) {
            return;
        }
        setClip(clip);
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
    const double wanted = std::max(pixelsPerUnitOf(toTarget), _stagePixelsPerUnit);
    if (cache.needsRender(wanted)) {
        renderCache(object, cache, wanted);
    }
    if (cache.hasFailed) {
        paintUncached(object, toTarget, alpha);
        return;
    }
    // An enclosing cache depends on everything this one drew from.
    record(cache.dependencies);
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
    const int maxSide = std::min(MAX_CACHE_SIDE, _device.maxTextureSize());
    const double k = std::min(pixelsPerUnit, (maxSide - 2) / std::max(bounds.width, bounds.height));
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
    const std::optional<IntRect> outerClip = _clip;
    _clip.reset();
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
    _clip.reset();
    setClip(outerClip);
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
        SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), int(_vertices.size()),
                           _indices.data(), int(_indices.size()));
    }
    _vertices.clear();
    _indices.clear();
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
        if (TexturePtr texture = d.texture.lock()) {
            record(texture);
        }
    }
}

void Painter::setClip(const std::optional<IntRect>& clip) {
    if (clip == _clip) {
        return;
    }
    flush();
    _clip = clip;
    if (clip) {
        const SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

} // namespace gpu
