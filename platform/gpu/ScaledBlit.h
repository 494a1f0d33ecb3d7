#pragma once
// Where SDL's software renderer (SDL 2.26) puts a scaled blit, worked out as it works it out, so
// the Painter can make the same stretch once (ScaledCopies) and blend it in unscaled.
//
// A quad that covers `place` (pixels of the render target) from `texels` of its texture comes
// out as a stretch of a source rectangle into a destination rectangle. Where `place` reaches
// past the target, the renderer stretches the whole quad first and blits it under the clip.
// Otherwise it cuts both rectangles by the clip first, rounding them again, so the clip changes
// the stretch: the cut rectangles are the ones given here.

#include "platform/gpu/Geometry.h"

#include <SDL.h>

#include <optional>

namespace gpu {

struct ScaledBlit {
    SDL_Rect source;      // texels stretched
    SDL_Rect destination; // pixels they are stretched over, one copy texel a pixel
};

// Null when the blit draws nothing. `clip` lies inside `target`.
std::optional<ScaledBlit> scaledBlitRects(const IntRect& texels, const IntRect& place,
                                          const IntRect& clip, const IntRect& target,
                                          int textureWidth, int textureHeight);

} // namespace gpu
