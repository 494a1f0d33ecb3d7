#pragma once
// The lower drawer's tab: the handle image standing just beyond the drawer's left edge, half
// way down, over an invisible pad that stops the touches landing around it, so they reach
// neither the canvas stand-in nor anything else beneath. Flattened. The tap that opens and
// closes the drawer is the native handle's, which lies above this one (DrawerHandles).

#include "platform/gpu/Sprite.h"

namespace assets {
class TextureAssets;
}

namespace app::lower {

class Handles : public gpu::Sprite {
public:
    // How far beyond the drawer's left edge the handle's centre stands.
    static constexpr double OUTSET = 13;
    static constexpr double PAD_WIDTH = 190;
    static constexpr double PAD_HEIGHT = 440;

    // For a drawer `width` wide and `height` high whose origin is its top-right corner.
    Handles(assets::TextureAssets& gfx, double width, double height);
};

} // namespace app::lower
