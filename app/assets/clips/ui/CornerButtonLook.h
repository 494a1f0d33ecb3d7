#pragma once
// What the corner button's three clips (BgFC, SettingsFC, CloseFC) share: two frames, frame 1
// in Mossa's pink and frame 2 in Tibbet's blue, each drawn about its origin.

#include "app/assets/clips/ClipPen.h"

#include <cstdint>

namespace app::cornerlook {

constexpr int BLUE_FRAME = 2;

// The theme colour of a frame, and its deeper shade for the icons.
inline uint32_t themeColour(int frame) {
    return frame == BLUE_FRAME ? clippen::TIBBET_BLUE : clippen::MOSSA_PINK;
}
inline uint32_t deepColour(int frame) {
    return frame == BLUE_FRAME ? clippen::TIBBET_DEEP_BLUE : clippen::MOSSA_DEEP_PINK;
}

// The icons' deep-shaded outline.
constexpr double ICON_EDGE = 7;

} // namespace app::cornerlook
