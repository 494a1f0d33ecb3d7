/*
 * Works out which whole texels a scaled quad reads and which whole pixels it fills. A place that
 * reaches past the target keeps both rectangles uncut. Otherwise the edges are cut as doubles, by
 * the texture and then by the clip, and are rounded only at the end. The result is null when
 * nothing is left to draw.
 */
#include "platform/gpu/ScaledBlit.h"

#include <algorithm>
#include <cmath>

namespace gpu {
namespace {

SDL_Rect toSdl(const IntRect& r) {
    return {r.x, r.y, r.width, r.height};
}

IntRect fromEdges(double x0, double y0, double x1, double y1) {
    return {int(std::round(x0)), int(std::round(y0)), int(std::round(x1 - x0)),
            int(std::round(y1 - y0))};
}

} // namespace

std::optional<ScaledBlit> scaledBlitRects(const IntRect& texels, const IntRect& place,
                                          const IntRect& clip, const IntRect& target,
                                          int textureWidth, int textureHeight) {
    const bool isPastTarget = place.x < target.x || place.y < target.y ||
                              place.right() > target.right() || place.bottom() > target.bottom();
    if (isPastTarget) {
        if (place.intersection(clip).isEmpty()) {
            return std::nullopt;
        }
        return ScaledBlit{toSdl(texels), toSdl(place)};
    }
    // Pixels per texel. The sides of `texels` divide here, so they must not be zero.
    const double scaleX = double(place.width) / texels.width;
    const double scaleY = double(place.height) / texels.height;
    double dx0 = place.x, dy0 = place.y, dx1 = place.right(), dy1 = place.bottom();
    double sx0 = texels.x, sy0 = texels.y, sx1 = texels.right(), sy1 = texels.bottom();
    // The texels first cut to the texture, then the pixels to the clip, each moving the other.
    if (sx0 < 0) {
        dx0 -= sx0 * scaleX;
        sx0 = 0;
    }
    if (sx1 > textureWidth) {
        dx1 -= (sx1 - textureWidth) * scaleX;
        sx1 = textureWidth;
    }
    if (sy0 < 0) {
        dy0 -= sy0 * scaleY;
        sy0 = 0;
    }
    if (sy1 > textureHeight) {
        dy1 -= (sy1 - textureHeight) * scaleY;
        sy1 = textureHeight;
    }
    // With texels 0 to 10 placed at 0 to 20 (scale 2) and a clip from 5, sx0 becomes 2.5 and dx0
    // becomes 5.
    if (dx0 < clip.x) {
        sx0 += (clip.x - dx0) / scaleX;
        dx0 = clip.x;
    }
    if (dx1 > clip.right()) {
        sx1 -= (dx1 - clip.right()) / scaleX;
        dx1 = clip.right();
    }
    if (dy0 < clip.y) {
        sy0 += (clip.y - dy0) / scaleY;
        dy0 = clip.y;
    }
    if (dy1 > clip.bottom()) {
        sy1 -= (dy1 - clip.bottom()) / scaleY;
        dy1 = clip.bottom();
    }
    // Rounding can push the source past the texture: 2.5 to 10 becomes start 3, width 8, which
    // ends at 11, so a texture 10 wide cuts it back to 7.
    const IntRect source =
        fromEdges(sx0, sy0, sx1, sy1).intersection({0, 0, textureWidth, textureHeight});
    const IntRect destination = fromEdges(dx0, dy0, dx1, dy1).intersection(clip);
    if (source.isEmpty() || destination.isEmpty()) {
        return std::nullopt;
    }
    return ScaledBlit{toSdl(source), toSdl(destination)};
}

} // namespace gpu
