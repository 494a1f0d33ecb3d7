#pragma once
// The lower drawer's band: two wavy curves down its left edge, a pale one and, inside it, a
// deeper one, each with a line along it, then a block of the deeper colour to the right edge;
// stretched down to the drawer's height and flattened, so it draws as one quad. The drawer
// cross-fades a pink and a blue one.

#include "platform/gpu/Sprite.h"

#include <cstdint>

namespace assets {
class TextureAssets;
}

namespace app::lower {

class BgLayer : public gpu::Sprite {
public:
    // The band spans `width` plus 10 from its left edge, so it reaches under the top drawer.
    // Colours are RGB (a top byte is ignored).
    BgLayer(assets::TextureAssets& gfx, double width, double height, uint32_t lineColour,
            uint32_t fillColour1, uint32_t fillColour2);
};

} // namespace app::lower
