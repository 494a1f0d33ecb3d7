#pragma once
// The icon of a brush list item: the brush shape with its fill above it, either the plain fill
// tinted with a colour or an image of its own (the rainbow). The glow version, a brighter
// shape, is the item's selected skin. Built once and flattened, so it draws as one quad.

#include "app/view/drawer/scrollers/ItemPayload.h"

#include "platform/gpu/Sprite.h"

namespace assets {
class TextureAssets;
}

namespace app {

class ColouredBrush : public gpu::Sprite {
public:
    // The fill lies this far right of and above the shape.
    static constexpr double FILL_OFFSET = 10;
    static constexpr double SCALE = 1.1;

    // A text is the fill's texture id; a colour tints the plain fill (its top byte takes no
    // part).
    ColouredBrush(assets::TextureAssets& gfx, const ItemPayload& colourOrId, bool glow = false);
};

} // namespace app
