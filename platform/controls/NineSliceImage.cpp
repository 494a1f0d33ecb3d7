/*
 * Splits each axis of the texture into three spans, crosses the two axes into nine source and
 * target pairs, and draws each pair as a textured rectangle. Nothing of the cut is cached: the
 * setters only store new values and mark the content changed, and every paint derives the slices
 * again from texture, grid and size. Painting passes through three units: the texture's frame
 * units for the cut, texels for what the atlas kept, and the image's own units for the target.
 */
#include "platform/controls/NineSliceImage.h"

#include "platform/gpu/Painter.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// The three spans of one axis: source edges in frame units, target edges in image units.
struct Spans {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// The grid is clamped into the frame, and its end never lies before its start, so a negative grid
// size gives an empty middle. Both corners normally keep their source size: frame 100 with grid 25
// + 50 at size 200 gives targets 0, 25, 175, 200. At size 30 the factor is 30 / 50 = 0.6, so the
// targets are 0, 15, 15, 30 and the middle vanishes.
Spans spans(double frame, double gridStart, double gridSize, double size) {
    const double start = std::clamp(gridStart, 0.0, frame);
    const double end = std::clamp(gridStart + gridSize, start, frame);
    double head = start;
    double tail = frame - end;
    // Too small for both corners: they share what there is in proportion.
    if (head + tail > size && head + tail > 0) {
        const double k = size / (head + tail);
        head *= k;
        tail *= k;
    }
    return {{0, start, end, frame}, {0, head, size - tail, size}};
}

} // namespace

// The size is read from the member because the parameter has been moved from by then; this needs
// _texture to be declared before _width and _height.
NineSliceImage::NineSliceImage(gpu::SubTexture texture, const gpu::Rectangle& grid)
    : _texture(std::move(texture)), _grid(grid), _width(_texture.width()),
      _height(_texture.height()) {}

gpu::Rectangle NineSliceImage::borderGrid(double width, double height, double fraction) {
    return {width * fraction, height * fraction, width * (1 - 2 * fraction),
            height * (1 - 2 * fraction)};
}

NineSliceImage::Slices NineSliceImage::slices(double frameWidth, double frameHeight,
                                              const gpu::Rectangle& grid, double width,
                                              double height) {
    const Spans xs = spans(frameWidth, grid.x, grid.width, width);
    const Spans ys = spans(frameHeight, grid.y, grid.height, height);
    Slices out{};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t col = 0; col < 3; ++col) {
            // Neighbouring slices share the same edge value, so their targets meet without a gap
            // or an overlap.
            out[row * 3 + col] = {
                {xs.source[col], ys.source[row], xs.source[col + 1] - xs.source[col],
                 ys.source[row + 1] - ys.source[row]},
                {xs.target[col], ys.target[row], xs.target[col + 1] - xs.target[col],
                 ys.target[row + 1] - ys.target[row]}};
        }
    }
    return out;
}

// The grid and the image's size stay as they were, even if the new texture's size differs.
void NineSliceImage::setTexture(gpu::SubTexture texture) {
    if (texture == _texture) {
        return;
    }
    _texture = std::move(texture);
    markContentChanged();
}

void NineSliceImage::setSize(double width, double height) {
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == _width && height == _height) {
        return;
    }
    _width = width;
    _height = height;
    markContentChanged();
}

void NineSliceImage::paintContent(gpu::Painter& painter, const gpu::Matrix& toTarget,
                                  double alpha) const {
    if (_texture.isNull() || _texture.frameWidth() <= 0 || _texture.frameHeight() <= 0) {
        return;
    }
    const double texelsPerUnit = _texture.page()->scale();
    const gpu::IntRect& region = _texture.region();
    // The atlas may have cut the frame's transparent border away: the kept region lies at the
    // offset inside the frame, and each slice draws only its part of it.
    const gpu::Rectangle kept{double(_texture.offsetX()), double(_texture.offsetY()),
                              double(region.width), double(region.height)};
    for (const Slice& slice : slices(_texture.width(), _texture.height(), _grid, _width, _height)) {
        const gpu::Rectangle source{slice.source.x * texelsPerUnit, slice.source.y * texelsPerUnit,
                                    slice.source.width * texelsPerUnit,
                                    slice.source.height * texelsPerUnit};
        // An empty part is a slice that was trimmed away whole. Skipping it also keeps the
        // divisions below from a zero source width or height.
        const gpu::Rectangle part = source.intersection(kept);
        if (part.isEmpty() || slice.target.isEmpty()) {
            continue;
        }
        // Image units per texel. A corner of 10 units at 2 texels per unit is 20 texels drawn over
        // 10 units, so the factor is 0.5, and 4 texels trimmed from its left move the target 2
        // units right.
        const double sx = slice.target.width / source.width;
        const double sy = slice.target.height / source.height;
        const gpu::Rectangle target{slice.target.x + (part.x - source.x) * sx,
                                    slice.target.y + (part.y - source.y) * sy, part.width * sx,
                                    part.height * sy};
        // Edges are rounded, not widths, so adjoining slices agree on their common texel edge:
        // 10.4 to 20.6 becomes 10 to 21. Subtracting the offset goes from the frame to the kept
        // region, and adding the region's origin goes on to the page.
        const gpu::IntRect texels{int(std::lround(part.x)) - _texture.offsetX() + region.x,
                                  int(std::lround(part.y)) - _texture.offsetY() + region.y,
                                  int(std::lround(part.right()) - std::lround(part.x)),
                                  int(std::lround(part.bottom()) - std::lround(part.y))};
        painter.drawTexture(_texture.page(), texels, target, toTarget, 0xFFFFFF, alpha);
    }
}

} // namespace controls
