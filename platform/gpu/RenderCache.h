#pragma once
// What a cached object (filtered, or a flattened sprite) draws from: its subtree rendered once
// into a texture, and what that rendering depended on. The cache is made again when it is
// stale (something inside changed), when a texture it drew from changed (released, filled
// again, restored), or when the object is shown much larger than it was rendered.

#include "platform/gpu/Geometry.h"
#include "platform/gpu/Texture.h"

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

} // namespace gpu
