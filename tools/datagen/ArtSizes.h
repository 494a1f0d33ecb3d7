#pragma once
// The sizes and places of the generated content images: which graphics folders there are, the
// scale of each, and every picture's size in stage units. The pixel size of a picture is its
// stage size times its folder's scale, cut to a whole number.

#include <array>
#include <cmath>
#include <string_view>

namespace datagen {

struct ArtFolder {
    std::string_view path; // under the application folder
    double scale = 1;
};

inline constexpr std::array<ArtFolder, 3> ART_FOLDERS{{
    {"data/gfx/@4x", 1.0},
    {"data/gfx/@2x", 0.75},
    {"data/gfx/@1x", 0.25},
}};

struct StageSize {
    int width = 0;
    int height = 0;
};

// The canvas area on a 1920 x 1440 stage: the drawings lie over it unscaled.
inline constexpr StageSize DRAWING_SIZE{1504, 1444};
// Wider than the canvas area: the app cuts a background to cover the canvas.
inline constexpr StageSize BACKGROUND_SIZE{1920, 1444};
inline constexpr StageSize STICKER_SIZE{256, 256};
inline constexpr int BACKGROUND_JPEG_QUALITY = 90;

inline int pixelsOf(int stageUnits, double scale) {
    return int(std::floor(stageUnits * scale));
}

} // namespace datagen
