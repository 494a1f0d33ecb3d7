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
    // Flattening again renders again, as a caller who asks expects.
    cache().isStale = true;
}

void Sprite::unflatten() {
    _isFlattened = false;
    if (!isCached()) {
        dropCache();
    }
}

} // namespace gpu
