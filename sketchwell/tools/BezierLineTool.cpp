/*
 * Draws a stroke by adding smooth curve pieces to the live tip. The base line tool keeps the
 * samples; this code joins two of them with the current point, stores the three under the
 * pointer's id and strokes the curve through them on the tip's graphics.
 */
#include "sketchwell/tools/BezierLineTool.h"

#include "platform/tween/Curve.h"

namespace sketchwell {

void BezierLineTool::start(int32_t id) {
    AbstractLineTool::start(id);
    PointerStroke* stroke = strokeOrNull(id);
    if (_layer && stroke != nullptr) {
        _layer->enterEditMode(stroke->tip);
    }
    _pointArrays[id] = {};
    update(id);
}

void BezierLineTool::end(int32_t id, bool isLastPoint) {
    AbstractLineTool::end(id, isLastPoint);
    _pointArrays.erase(id);
}

void BezierLineTool::updatePoints(int32_t id, double x, double y) {
    const PointerStroke* stroke = strokeOrNull(id);
    if (stroke == nullptr) {
        return;
    }
    // Oldest first: with index 2 at x 10, index 1 at x 14 and a current x of 20, the curve runs
    // through 10, 14 and 20.
    _pointArrays[id] = {stroke->samples[2], stroke->samples[1], native::Point{x, y}};
}

void BezierLineTool::updateTip(int32_t id, double x, double y) {
    PointerStroke* stroke = strokeOrNull(id);
    if (stroke == nullptr) {
        return;
    }
    updatePoints(id, x, y);
    const auto& through = _pointArrays[id];
    native::Graphics& g = stroke->tip->graphics();
    // Set again for each curve, so a new size or colour shows from the next growth on.
    g.lineStyle(_size, colour(), 1, native::CapsStyle::Round, native::JointStyle::Round);
    const auto toCurve = [](native::Point p) { return tween::Point{p.x, p.y}; };
    for (const tween::QuadPiece& piece :
         tween::curveThrough(toCurve(through[0]), toCurve(through[1]), toCurve(through[2]))) {
        g.moveTo(piece.start.x, piece.start.y);
        g.curveTo(piece.control.x, piece.control.y, piece.end.x, piece.end.y);
    }
}

} // namespace sketchwell
