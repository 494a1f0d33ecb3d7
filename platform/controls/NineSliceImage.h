#pragma once
// An image of the GPU layer that stretches without stretching its border: the texture is cut
// by a grid rectangle into nine slices; the four corners keep their size, the edges stretch
// along themselves and the centre both ways. Frames and panels of any size come from one
// small texture.
//
// The grid is given in the texture's units (stage units of its frame). The image's size is its
// own (`setSize`), the texture's size at first; `setWidth`/`setHeight` scale it like any display
// object instead. Smaller than its two corners together, the corners shrink in proportion.
// A new texture is cut by the same grid, so it is expected to have the first one's size (a
// texture made again after a lost context).

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/SubTexture.h"

#include <array>

namespace controls {

class NineSliceImage : public gpu::DisplayObject {
public:
    // One slice: where it is cut from (frame units of the texture) and where it is drawn (the
    // image's own units).
    struct Slice {
        gpu::Rectangle source;
        gpu::Rectangle target;
    };
    // Row by row from the top-left corner.
    using Slices = std::array<Slice, 9>;

    NineSliceImage(gpu::SubTexture texture, const gpu::Rectangle& grid);

    // The grid that leaves a border of `fraction` of the size on each side: a 400 × 200 texture
    // with 0.25 gives the grid at (100, 50), 200 × 100.
    static gpu::Rectangle borderGrid(double width, double height, double fraction);
    // The slices of a frame of `frameWidth` × `frameHeight` cut by `grid`, drawn at `width` ×
    // `height`.
    static Slices slices(double frameWidth, double frameHeight, const gpu::Rectangle& grid,
                         double width, double height);

    const gpu::SubTexture& texture() const { return _texture; }
    // The same texture again changes nothing.
    void setTexture(gpu::SubTexture texture);
    const gpu::Rectangle& grid() const { return _grid; }
    void setSize(double width, double height);

    gpu::Rectangle localBounds() const override { return {0, 0, _width, _height}; }
    void paintContent(gpu::Painter& painter, const gpu::Matrix& toTarget,
                      double alpha) const override;

private:
    gpu::SubTexture _texture;
    gpu::Rectangle _grid;
    double _width = 0;
    double _height = 0;
};

} // namespace controls
