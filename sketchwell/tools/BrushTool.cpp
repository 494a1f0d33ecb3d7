/*
 * Passes the tool's alpha to the layer at each stroke's start and whenever it changes while one is
 * held.
 */
#include "sketchwell/tools/BrushTool.h"

namespace sketchwell {

void BrushTool::setAlpha(double value) {
    BezierLineTool::setAlpha(value);
    if (_layer) {
        _layer->setAlpha(value);
    }
}

void BrushTool::start(int32_t id) {
    BezierLineTool::start(id);
    if (_layer) {
        _layer->setAlpha(_alpha);
    }
}

} // namespace sketchwell
