#pragma once
// Pictures of scaled texture rectangles at the size they are drawn, for SDL's software renderer.
// The Painter draws every axis-aligned, scaled textured quad from one of these with an unscaled
// copy.
//
// Why: that renderer carries out such a quad as a surface blit which first stretches the texels
// into the destination's size, then blends the result in. Under a clip rectangle it stretches
// only the clipped part, from a source rectangle rounded again, so the same quad comes out
// resampled differently where a clip cuts it. Stretching once, unclipped, into a picture of the
// destination's size (the very stretch the renderer makes) and blending that picture in one
// texel a pixel gives the renderer's own unclipped pixels under any clip. So a frame that redraws
// only a changed rectangle matches a whole one, and a quad that does not change size is no longer
// stretched again on every frame.
//
// A picture is kept for its source texture (by handle and generation), texel rectangle and size,
// and made again when any of them changes. The least recently used ones go once the pictures
// pass a budget of pixels, which the owner sets from the window's size.

#include "platform/gpu/Geometry.h"
#include "platform/gpu/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace gpu {

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // `texels` of `source` (whose SDL texture is `sdl`) stretched to `width` × `height`, without
    // tint or alpha; null when no picture could be made (the caller draws the quad itself). Made
    // on the renderer's current target, which it leaves as it was, clip rectangle aside.
    SDL_Texture* copyOf(const TexturePtr& source, SDL_Texture* sdl, const SDL_Rect& texels,
                        int width, int height);
    void setBudgetPixels(int64_t budget);
    // Forgets every picture (after a lost renderer, whose targets lose their pixels).
    void clear();
    int64_t pixels() const { return _pixels; }

private:
    struct Copy {
        std::weak_ptr<Texture> source;
        uint64_t generation = 0;
        SDL_Texture* sourceSdl = nullptr;
        SDL_Rect texels{};
        SDL_Texture* picture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUse = 0;
    };

    SDL_Texture* make(SDL_Texture* sdl, const SDL_Rect& texels, int width, int height);
    void dropOldestBeyondBudget();
    void drop(size_t index);

    SDL_Renderer* _renderer;
    int64_t _budgetPixels = 0;
    int64_t _pixels = 0;
    uint64_t _uses = 0;
    std::vector<Copy> _copies;
};

} // namespace gpu
