/*
 * Draws a brush line whose colours are rings around the point where the stroke began. Each
 * pointer's start point is stored at the press, the tip is moved there, and updateTip draws every
 * curve relative to it. The gradient is cached between tip updates and rebuilt when a setting
 * differs.
 */
#include "app/sketchwell/tools/MultiColourBrushTool.h"

#include "platform/tween/Curve.h"

namespace app {

// The three lists are matched by index, seven entries each, so a change in the number of stops
// must be made in all of them.
MultiColourBrushTool::MultiColourBrushTool()
    : _colours{0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFF0000},
      _alphas(7, 1.0), _ratios{0, 42, 84, 126, 168, 210, 255} {}

void MultiColourBrushTool::fillScale(double scaleX, double scaleY) {
    // Two calls with 0.5 leave a scale of 0.25, whereas setFillScaleX replaces the value.
    _matrix = _matrix.then(native::Matrix::scaling(scaleX, scaleY));
}

void MultiColourBrushTool::start(int32_t id) {
    const native::Point at = _input ? _input->getPoint(id) : native::Point{};
    // Stored before the base start, so that a tip update made during it would find the origin. The
    // entry outlives the stroke and is overwritten when the id is pressed again.
    _startPt[id] = at;
    BrushTool::start(id);
    if (PointerStroke* stroke = strokeOrNull(id)) {
        stroke->tip->setPosition(at.x, at.y);
    }
}

const native::RadialGradient& MultiColourBrushTool::gradient() {
    // Compared field by field so that a list changed in place through its accessor counts.
    const bool isCurrent = _gradient.colors == _colours && _gradient.alphas == _alphas &&
                           _gradient.ratios == _ratios && _gradient.matrix == _matrix &&
                           _gradient.spreadMethod == _spreadMethod &&
                           _gradient.interpolationMethod == _interpolcationMethod &&
                           _gradient.focalPointRatio == _focalPointRatio;
    if (!isCurrent) {
        _gradient = {_colours,        _alphas,       _ratios,
                     _matrix,         _spreadMethod, _interpolcationMethod,
                     _focalPointRatio};
    }
    return _gradient;
}

void MultiColourBrushTool::updateTip(int32_t id, double x, double y) {
    PointerStroke* stroke = strokeOrNull(id);
    const auto startIt = _startPt.find(id);
    if (stroke == nullptr || startIt == _startPt.end()) {
        return;
    }
    // Must come before the three points are read below, as it brings them up to date.
    updatePoints(id, x, y);
    const auto& through = _pointArrays[id];
    const native::Point origin = startIt->second;
    const auto relative = [origin](native::Point p) {
        // For a stroke begun at (100, 80), the point (130, 90) becomes (30, 10).
        return tween::Point{p.x - origin.x, p.y - origin.y};
    };
    native::Graphics& g = stroke->tip->graphics();
    g.lineStyle(_size);
    // Follows lineStyle, which sets the width; the gradient then takes the place of the line's
    // plain colour.
    g.lineGradientStyle(gradient());
    for (const tween::QuadPiece& piece :
         tween::curveThrough(relative(through[0]), relative(through[1]), relative(through[2]))) {
        g.moveTo(piece.start.x, piece.start.y);
        g.curveTo(piece.control.x, piece.control.y, piece.end.x, piece.end.y);
    }
}

} // namespace app
