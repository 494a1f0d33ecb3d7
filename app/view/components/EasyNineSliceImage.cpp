/*
 * Turns the border fraction into a grid before the base is built, since the base takes texture and
 * grid together.
 */
#include "app/view/components/EasyNineSliceImage.h"

#include <algorithm>

namespace components {

namespace {

gpu::Rectangle gridOf(const gpu::SubTexture& texture, double border) {
    // Not a number fails the comparison and gives 0; 0.7 is cut to 0.5, where opposite borders
    // meet.
    const double b = border >= 0 ? std::min(border, 0.5) : 0.0;
    return controls::NineSliceImage::borderGrid(texture.width(), texture.height(), b);
}

} // namespace

EasyNineSliceImage::EasyNineSliceImage(gpu::SubTexture texture, double border)
    : NineSliceImage(texture, gridOf(texture, border)) {}

} // namespace components
