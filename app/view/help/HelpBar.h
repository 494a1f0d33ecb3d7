#pragma once
// A bar of the help screen, at its top or (flipped) at its bottom: a pale lilac block with the
// bar's edge image along its lower edge, overlapping the block a little so no seam shows.

#include "platform/gpu/Sprite.h"

#include <cstdint>

namespace assets {
class TextureAssets;
}

namespace app {

class HelpBar : public gpu::Sprite {
public:
    static constexpr uint32_t COLOUR = 0xECD6F2;
    static constexpr double EDGE_OVERLAP = 2;

    HelpBar(assets::TextureAssets& gfx, double width, double height);
};

} // namespace app
