/*
 * Keeps a streaming texture in step with a premultiplied pixel buffer and draws it over the render
 * target. The constructor tries a premultiplied blend mode once, and that result decides whether
 * upload passes pixels on as they are or converts them first. Upload touches just the given
 * rectangles, so the rest of the texture keeps what earlier uploads left there.
 */
#include "platform/runtime/OverlayPresenter.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace runtime {

void unpremultiplyRow(uint32_t* dst, const uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = src[i];
        const uint32_t a = p >> 24;
        if (a == 0 || a == 255) {
            dst[i] = a == 0 ? 0 : p;
            continue;
        }
        // Divides by alpha with rounding: at alpha 128 a channel of 64 gives (16320 + 64) / 128 =
        // 128. The cap catches a channel larger than its alpha, which would otherwise spill into
        // the neighbouring bits.
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        dst[i] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) |
                 un(p & 0xFF);
    }
}

OverlayPresenter::OverlayPresenter(SDL_Renderer* renderer, int pixelWidth, int pixelHeight)
    : _renderer(renderer), _width(pixelWidth), _height(pixelHeight) {
    _texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 pixelWidth, pixelHeight);
    if (_texture == nullptr) {
        throw std::runtime_error(std::string("overlay texture could not be made: ") + SDL_GetError());
    }
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    _isPremultipliedBlend = SDL_SetTextureBlendMode(_texture, premultiplied) == 0;
    if (!_isPremultipliedBlend) {
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    }
    // Start fully transparent: nothing of the native layer shows until it is drawn.
    std::vector<uint32_t> clear(size_t(pixelWidth) * size_t(pixelHeight), 0);
    SDL_UpdateTexture(_texture, nullptr, clear.data(), pixelWidth * 4);
}

OverlayPresenter::~OverlayPresenter() { SDL_DestroyTexture(_texture); }

void OverlayPresenter::upload(const native::BitmapData& buffer,
                              std::span<const native::IntRect> rects) {
    // Rectangles are clipped to both texture and buffer, so neither is overrun if their sizes
    // differ.
    const native::IntRect bounds{0, 0, std::min(_width, buffer.width()),
                                 std::min(_height, buffer.height())};
    const uint32_t* pixels = buffer.pixels();
    if (pixels == nullptr) {
        return;
    }
    for (const native::IntRect& dirty : rects) {
        const native::IntRect r = dirty.intersection(bounds);
        if (r.isEmpty()) {
            continue;
        }
        const SDL_Rect sr{r.x, r.y, r.width, r.height};
        // Rows are a full buffer width apart: in a buffer 800 wide, a rectangle at (10, 2) starts
        // at pixel 1610.
        const uint32_t* first = pixels + size_t(r.y) * size_t(buffer.width()) + size_t(r.x);
        if (_isPremultipliedBlend) {
            SDL_UpdateTexture(_texture, &sr, first, buffer.width() * 4);
            continue;
        }
        // Holds just the rectangle, tightly packed, hence the narrower pitch in the update below.
        // It is a member so that its memory is reused between uploads.
        _scratch.resize(size_t(r.width) * size_t(r.height));
        for (int row = 0; row < r.height; ++row) {
            unpremultiplyRow(_scratch.data() + size_t(row) * size_t(r.width),
                             first + size_t(row) * size_t(buffer.width()), r.width);
        }
        SDL_UpdateTexture(_texture, &sr, _scratch.data(), r.width * 4);
    }
}

void OverlayPresenter::draw() { SDL_RenderCopy(_renderer, _texture, nullptr, nullptr); }

} // namespace runtime
