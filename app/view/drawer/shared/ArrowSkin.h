#pragma once
// The arrow of the lower drawer's scroll buttons: a shadow, the arrow's fill and its outline,
// centred on the origin and flattened. The shadow falls `shadowOffset` units right and down
// in the skin's own coordinates, so a button turned upside down passes a negative offset to
// keep it falling right and down on screen.

#include "platform/gpu/Sprite.h"

#include <cstdint>

namespace assets {
class TextureAssets;
}

namespace app {

class ArrowSkin : public gpu::Sprite {
public:
    static constexpr double DEFAULT_SHADOW_OFFSET = 5;

    // Colours are RGB (a top byte is ignored).
    ArrowSkin(assets::TextureAssets& gfx, uint32_t lineColour, uint32_t fillColour,
              double shadowOffset = DEFAULT_SHADOW_OFFSET);
};

} // namespace app
