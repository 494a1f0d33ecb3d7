#pragma once
// The picture frame of the confirm-art buttons. Its four named children, back to front:
// "shadow" (a soft shadow below and behind), "bg" (the white card behind the picture), "msk"
// (a filled rectangle: the picture box, centred on the origin, which the button turns into the
// pictures' mask) and "border" (the frame around the box, drawn in ONE colour since the button
// tints it with the theme). The button slips each picture in just below "msk", so the border
// lies over the picture's cut edges. Two buttons stand 600 units apart, so the whole frame is
// narrower than that.

#include "platform/clips/MovieClip.h"

#include <array>
#include <cstdint>

namespace app {

class ArtBtnFC : public clips::MovieClip {
public:
    ArtBtnFC();

    static constexpr const char* SHADOW = "shadow";
    static constexpr const char* BG = "bg";
    static constexpr const char* MASK = "msk";
    static constexpr const char* BORDER = "border";
    static constexpr std::array<const char*, 4> CHILD_NAMES = {SHADOW, BG, MASK, BORDER};

    static constexpr double BOX_WIDTH = 520;
    static constexpr double BOX_HEIGHT = 390;
    // How far the frame reaches beyond the picture box on every side.
    static constexpr double FRAME = 28;
    static constexpr uint32_t BORDER_COLOUR = 0xF35D9C;
};

} // namespace app
