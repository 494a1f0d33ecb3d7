#pragma once
// The plain container of the GPU layer, with two drawing options:
// - a clip rectangle (in its own coordinates) outside which its children neither show nor take
//   touches; it is drawn as a scissor, so under a rotation it clips to the rectangle's
//   axis-aligned bounds on screen;
// - flattening: the sprite and its subtree are drawn once into a texture and from then on as
//   one quad. The sprite's own alpha applies to that result as a whole (group alpha), so
//   overlapping children do not show through each other. The texture follows changes inside
//   the sprite by itself (it is drawn again when something inside changed), so flattening
//   never shows a stale picture; it pays off for content that stands still.

#include "platform/gpu/DisplayObjectContainer.h"

namespace gpu {

class Sprite : public DisplayObjectContainer {
public:
    const std::optional<Rectangle>& clipRect() const override { return _clipRect; }
    void setClipRect(std::optional<Rectangle> clip);

    void flatten();
    void unflatten();
    bool isFlattened() const { return _isFlattened; }

    bool isCached() const override { return _isFlattened || DisplayObject::isCached(); }

private:
    std::optional<Rectangle> _clipRect;
    bool _isFlattened = false;
};

} // namespace gpu
