/*
 * Configures a line tool to work on an existing layer with the graphic container's visibility
 * option off, and replaces the flush action so that the tip's shape is erased from the paint.
 */
#include "sketchwell/tools/EraserTool.h"

namespace sketchwell {

EraserTool::EraserTool() {
    _size = DEFAULT_SIZE;
    setColour(TIP_COLOUR);
    _flushThreshold = DEFAULT_FLUSH_THRESHOLD;
    _layerOptions.needsNewLayer = false;
    _layerOptions.depth = -1;
    _layerOptions.graphicContainerVisibility = false;
}

void EraserTool::start(int32_t id) {
    BezierLineTool::start(id);
    const PointerStroke* stroke = strokeOrNull(id);
    if (_layer && stroke != nullptr) {
        _layer->enterEditMode(stroke->tip);
    }
}

void EraserTool::updateLayer() {
    if (_layer) {
        _layer->erase();
    }
}

} // namespace sketchwell
