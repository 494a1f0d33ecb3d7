/*
 * Paints a rectangle in one opaque colour by copying pieces of a square texture over it. The tile
 * is made at the first fill and kept while the colour stays the same, so repeated fills just copy.
 * It belongs to the renderer, so this object must go before the renderer does.
 */
#include "platform/gpu/SolidFill.h"

#include "platform/base/ErrorSink.h"

#include <string>
#include <vector>

namespace gpu {
namespace {

constexpr int TILE_SIDE = 256;

// The format of the window the renderer draws into, where it holds four bytes a pixel.
Uint32 outputFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format =
        window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    // `makeTile` writes the tile as 32-bit values, so a 16-bit or 24-bit window falls back to
    // ARGB8888 and the renderer converts while copying.
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_BYTESPERPIXEL(format) != 4) {
        return SDL_PIXELFORMAT_ARGB8888;
    }
    return format;
}

} // namespace

SolidFill::SolidFill(SDL_Renderer* renderer) : _renderer(renderer) {}

SolidFill::~SolidFill() {
    clear();
}

void SolidFill::clear() {
    if (_tile != nullptr) {
        SDL_DestroyTexture(_tile);
    }
    _tile = nullptr;
}

bool SolidFill::fill(const IntRect& area, uint32_t rgb) {
    if (area.isEmpty()) {
        return true;
    }
    if ((_tile == nullptr || rgb != _rgb) && !makeTile(rgb)) {
        return false;
    }
    SDL_Rect clip{};
    // SDL reports an empty rectangle when clipping is off, so the flag is needed to restore "no
    // clip" rather than a clip that hides everything.
    const bool isClipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(_renderer, &clip);
    SDL_RenderSetClipRect(_renderer, nullptr);
    for (int y = area.y; y < area.bottom(); y += TILE_SIDE) {
        for (int x = area.x; x < area.right(); x += TILE_SIDE) {
            // Cuts the last column and row to the area: 300 pixels from x = 10 become pieces of
            // 256 at 10 and 44 at 266.
            const IntRect piece = IntRect{x, y, TILE_SIDE, TILE_SIDE}.intersection(area);
            const SDL_Rect source{0, 0, piece.width, piece.height};
            const SDL_Rect destination{piece.x, piece.y, piece.width, piece.height};
            SDL_RenderCopy(_renderer, _tile, &source, &destination);
        }
    }
    SDL_RenderSetClipRect(_renderer, isClipped ? &clip : nullptr);
    return true;
}

bool SolidFill::makeTile(uint32_t rgb) {
    clear();
    const Uint32 format = outputFormat(_renderer);
    SDL_PixelFormat* mapping = SDL_AllocFormat(format);
    if (mapping == nullptr) {
        platform::reportError(
            platform::Error(std::string("fill tile format unknown: ") + SDL_GetError()));
        return false;
    }
    const Uint32 pixel =
        SDL_MapRGBA(mapping, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255);
    SDL_FreeFormat(mapping);
    _tile = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STATIC, TILE_SIDE, TILE_SIDE);
    if (_tile == nullptr) {
        platform::reportError(
            platform::Error(std::string("fill tile could not be made: ") + SDL_GetError()));
        return false;
    }
    const std::vector<Uint32> pixels(size_t(TILE_SIDE) * TILE_SIDE, pixel);
    SDL_UpdateTexture(_tile, nullptr, pixels.data(), TILE_SIDE * 4);
    SDL_SetTextureBlendMode(_tile, SDL_BLENDMODE_NONE);
    // Set after success; a failed attempt leaves `_tile` null, so the next fill tries again.
    _rgb = rgb;
    return true;
}

} // namespace gpu
