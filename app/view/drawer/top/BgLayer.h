#pragma once
// The top drawer's band: a column of one colour whose left edge is a wavy curve with a line
// along it, stretched down to the drawer's height and flattened, so it draws as one quad. The
// top drawer cross-fades a pink and a blue one; the done screen's side menu uses the same band
// with its own width and colours.

#include "platform/gpu/Sprite.h"

#include <cstdint>

namespace assets {
class TextureAssets;
}

namespace app::top {

class BgLayer : public gpu::Sprite {
public:
    // The band spans `width` from its left edge; colours are RGB (a top byte is ignored).
    BgLayer(assets::TextureAssets& gfx, double width, double height, uint32_t lineColour,
            uint32_t fillColour);
};

} // namespace app::top
