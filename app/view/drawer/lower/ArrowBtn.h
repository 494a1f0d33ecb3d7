#pragma once
// A scroll button of the lower drawer: a block across the drawer's width with a border along
// its bottom edge and an arrow in the middle, in a pink look (frame 1) and a blue one (frame
// 2), which the drawer cross-fades with its theme. The drawer turns the bottom one upside down.

#include "app/view/components/CrossFaderButton.h"

#include <cstdint>

namespace assets {
class TextureAssets;
}

namespace app::lower {

class ArrowBtn : public components::CrossFaderButton {
public:
    static constexpr double FRAME_WIDTH = 360;
    static constexpr double FRAME_HEIGHT = 130;
    static constexpr double BORDER_HEIGHT = 16;
    static constexpr double DEFAULT_SHADOW_OFFSET = 5;

    // Everything passed in outlives the button; colours are RGB (a top byte is ignored).
    ArrowBtn(gestures::GestureManager& gestures, tween::Tweens& tweens, assets::TextureAssets& gfx,
             uint32_t lineColour1, uint32_t fillColour1, uint32_t lineColour2, uint32_t fillColour2,
             double shadowOffset = DEFAULT_SHADOW_OFFSET);

    double shadowOffset() const { return _shadowOffset; }

protected:
    static gpu::DisplayObjectPtr createFrame(assets::TextureAssets& gfx, uint32_t lineColour,
                                             uint32_t fillColour, double shadowOffset);

private:
    double _shadowOffset;
};

} // namespace app::lower
