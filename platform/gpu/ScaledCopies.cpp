/*
 * Keeps a list of stretched pictures and hands out a matching one, or renders a new one into a
 * target texture. Each request advances a use counter that stamps the entry it returns, and the
 * smallest stamp marks the entry to drop once the pixel total passes the budget. The list owns the
 * SDL textures, so it must be cleared while the renderer still exists.
 */
#include "platform/gpu/ScaledCopies.h"

#include "platform/base/ErrorSink.h"

#include <string>

namespace gpu {
namespace {

bool isSameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

} // namespace

ScaledCopies::ScaledCopies(SDL_Renderer* renderer) : _renderer(renderer) {}

// A smaller budget takes effect at once, so pictures handed out earlier may be destroyed here.
void ScaledCopies::setBudgetPixels(int64_t budget) {
    _budgetPixels = budget;
    dropOldestBeyondBudget();
}

ScaledCopies::~ScaledCopies() {
    clear();
}

void ScaledCopies::clear() {
    for (const Copy& copy : _copies) {
        SDL_DestroyTexture(copy.picture);
    }
    _copies.clear();
    _pixels = 0;
}

// `source` must not be null, since its generation is read. Use the returned picture before the
// next call, which may drop it to make room.
SDL_Texture* ScaledCopies::copyOf(const TexturePtr& source, SDL_Texture* sdl,
                                  const SDL_Rect& texels, int width, int height) {
    ++_uses;
    for (Copy& copy : _copies) {
        // The SDL pointer alone is not enough, since a new texture can reuse a freed address. An
        // expired handle locks to null and so never matches a live source; its entry is no longer
        // stamped and ages out.
        if (copy.sourceSdl == sdl && copy.width == width && copy.height == height &&
            isSameRect(copy.texels, texels) && copy.source.lock() == source &&
            copy.generation == source->generation()) {
            copy.lastUse = _uses;
            return copy.picture;
        }
    }
    SDL_Texture* picture = make(sdl, texels, width, height);
    if (picture == nullptr) {
        return nullptr;
    }
    _copies.push_back({source, source->generation(), sdl, texels, picture, width, height, _uses});
    _pixels += int64_t(width) * height;
    // The new entry has the highest stamp and the last entry is never dropped, so `picture`
    // survives even when it alone exceeds the budget.
    dropOldestBeyondBudget();
    return picture;
}

SDL_Texture* ScaledCopies::make(SDL_Texture* sdl, const SDL_Rect& texels, int width, int height) {
    SDL_Texture* picture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (picture == nullptr) {
        // In the middle of a frame nobody waits for this: the quad is drawn as it is.
        platform::reportError(platform::Error("scaled copy " + std::to_string(width) + "x" +
                                              std::to_string(height) +
                                              " could not be made: " + SDL_GetError()));
        return nullptr;
    }
    // The target and the source's blend, colour and alpha are changed for the stretch and must be
    // put back, because the caller goes on drawing with them.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(sdl, &blend);
    SDL_GetTextureColorMod(sdl, &r, &g, &b);
    SDL_GetTextureAlphaMod(sdl, &a);
    // The stretch alone, texels as they are: tint, alpha and blending come when it is drawn.
    SDL_SetRenderTarget(_renderer, picture);
    // Without blending the texels replace whatever the new target holds, alpha included.
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    const SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(_renderer, sdl, &texels, &whole);
    SDL_SetTextureBlendMode(sdl, blend);
    SDL_SetTextureColorMod(sdl, r, g, b);
    SDL_SetTextureAlphaMod(sdl, a);
    SDL_SetRenderTarget(_renderer, previous);
    // The picture takes over the source's blend mode, so drawing it blends as the source would.
    SDL_SetTextureBlendMode(picture, blend);
    return picture;
}

void ScaledCopies::dropOldestBeyondBudget() {
    while (_pixels > _budgetPixels && _copies.size() > 1) {
        size_t oldest = 0;
        for (size_t i = 1; i < _copies.size(); ++i) {
            if (_copies[i].lastUse < _copies[oldest].lastUse) {
                oldest = i;
            }
        }
        drop(oldest);
    }
}

void ScaledCopies::drop(size_t index) {
    SDL_DestroyTexture(_copies[index].picture);
    // The size must be subtracted before the entry is overwritten. The last entry then fills the
    // gap, which is fine because age is read from the stamps and not from the order.
    _pixels -= int64_t(_copies[index].width) * _copies[index].height;
    _copies[index] = _copies.back();
    _copies.pop_back();
}

} // namespace gpu
