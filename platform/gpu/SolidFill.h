#pragma once
// Opaque fills of the window for SDL's software renderer, copied from a tile of the colour.
//
// Why: that renderer fills a rectangle with non-temporal stores aligned to 16 bytes, which run
// about fifteen times slower when the window's pixels do not start on a 64-byte boundary (malloc
// decides that, so one launch of the app paints a changed area in a third of the time of the
// next). Copying rows from a tile in the window's own pixel format is a plain copy, as fast at
// any alignment, and gives the very pixels of the fill.

#include "platform/gpu/Geometry.h"

#include <SDL.h>

#include <cstdint>

namespace gpu {

class SolidFill {
public:
    explicit SolidFill(SDL_Renderer* renderer);
    ~SolidFill();
    SolidFill(const SolidFill&) = delete;
    SolidFill& operator=(const SolidFill&) = delete;

    // Fills `area` (pixels of the target) with the opaque colour `rgb`, whatever the renderer's
    // clip; false when no tile could be made (the caller fills itself).
    bool fill(const IntRect& area, uint32_t rgb);
    // Forgets the tile (after a lost renderer).
    void clear();

private:
    bool makeTile(uint32_t rgb);

    SDL_Renderer* _renderer;
    SDL_Texture* _tile = nullptr;
    uint32_t _rgb = 0;
};

} // namespace gpu
