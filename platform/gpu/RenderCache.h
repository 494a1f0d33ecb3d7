#pragma once
// What a cached object (filtered, or a flattened sprite) draws from: its subtree rendered once
// into a texture, and what that rendering depended on. The cache is made again when it is
// stale (something inside changed), when a texture it drew from changed (released, filled
// again, restored), or when the object is shown much larger than it was rendered.

#include "platform/gpu/Geometry.h"
#include "platform/gpu/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace gpu {

struct RenderCache {
    struct Dependency {
        std::weak_ptr<Texture> texture;
        uint64_t generation = 0;
    };

    TexturePtr texture;       // null: nothing to draw
    Rectangle localRect;      // where the texture lies, in the object's coordinates
    double pixelsPerUnit = 0; // the resolution it was rendered at
    bool isStale = true;
    bool hasFailed = false; // no render target could be made: the object draws directly
    std::vector<Dependency> dependencies;

    bool needsRender(double wantedPixelsPerUnit) const;
};

// The output pixels per unit of a mapping (its area scale, square-rooted).
inline double pixelsPerUnitOf(const Matrix& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

// The pixels per unit a cache of `bounds` is rendered at, when `wanted` and no side may pass
// `maxSide` pixels.
inline double cacheScale(const Rectangle& bounds, double wanted, int maxSide) {
    return std::min(wanted, (maxSide - 2) / std::max(bounds.width, bounds.height));
}

} // namespace gpu
