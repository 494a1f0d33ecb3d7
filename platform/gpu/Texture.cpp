/*
 * Holds an SDL texture and the source it can be made from again, and frees both together.
 */
#include "platform/gpu/Texture.h"

#include <SDL.h>

namespace gpu {

Texture::Texture(Key, int width, int height, double scale)
    : _width(width), _height(height), _scale(scale > 0 ? scale : 1.0) {}

Texture::~Texture() {
    if (_sdl != nullptr) {
        SDL_DestroyTexture(_sdl);
    }
}

void Texture::release() {
    // Returning early leaves `_generation` alone, so releasing twice does not make cached drawings
    // out of date again.
    if (_sdl == nullptr && _pixels.empty() && _keptBitmap == nullptr && !_source && !_isSolid) {
        return;
    }
    if (_sdl != nullptr) {
        SDL_DestroyTexture(_sdl);
        _sdl = nullptr;
    }
    _pixels = {};
    _keptBitmap.reset();
    _source = nullptr;
    _isSolid = false;
    ++_generation;
}

} // namespace gpu
