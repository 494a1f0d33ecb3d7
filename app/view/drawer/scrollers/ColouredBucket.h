#pragma once
// The icon of a paint-tin list item: the tin, its outline tinted with the outline colour and
// its paint tinted with the fill colour (or an image of its own), all centred on one point. The
// glow version, a brighter tin, is the item's selected skin. Built once and flattened, so it
// draws as one quad.

#include "app/view/drawer/scrollers/ItemPayload.h"

#include "platform/gpu/Sprite.h"

#include <cstdint>

namespace assets {
class TextureAssets;
}

namespace app {

class ColouredBucket : public gpu::Sprite {
public:
    // Colours tint by their red, green and blue; a text fill is the paint's texture id.
    ColouredBucket(assets::TextureAssets& gfx, uint32_t lineColour,
                   const ItemPayload& fillColourOrId, bool glow = false);
};

} // namespace app
