#pragma once
// A nine-slice image whose grid is a border of a fraction of its texture's size on every side:
// the gallery frame (0.1) and the settings panel (0.25). The grid is worked out once, from the
// first texture; `setTexture` with a new texture (put back after a lost graphics context) cuts it
// by the same grid, so it should have the first one's size.

#include "platform/controls/NineSliceImage.h"

namespace components {

class EasyNineSliceImage : public controls::NineSliceImage {
public:
    static constexpr double DEFAULT_BORDER = 0.1;

    // A border outside 0..0.5 is held to that range (not a number counts as 0).
    explicit EasyNineSliceImage(gpu::SubTexture texture, double border = DEFAULT_BORDER);
};

} // namespace components
