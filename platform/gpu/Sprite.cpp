#include "platform/gpu/Sprite.h"

#include "platform/gpu/RenderCache.h"

namespace gpu {

void Sprite::setClipRect(std::optional<Rectangle> clip) {
    if (_clipRect != clip) {
        _clipRect = clip;
        markContentChanged();
    }
}

void Sprite::flatten() {
    _isFlattened = true;
    // The group's alpha and the cache's resampling change the picture: the next frame shows it.
    markTransformChanged();
    // Flattening again renders again, as a caller who asks expects.
    cache().isStale = true;
}

void Sprite::unflatten() {
    _isFlattened = false;
    markTransformChanged();
    if (!isCached()) {
        dropCache();
    }
}

} // namespace gpu
