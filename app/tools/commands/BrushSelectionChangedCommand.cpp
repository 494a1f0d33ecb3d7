/*
 * Selects the brush in the tools model with the given colour, always at the fixed BRUSH_SIZE.
 */
#include "app/tools/commands/BrushSelectionChangedCommand.h"

#include "app/sketchwell/tools/BrushTuning.h"
#include "app/tools/ToolsModel.h"

namespace app {

void BrushSelectionChangedCommand::execute(uint32_t colour) {
    _toolsModel.activateBrush(colour, BRUSH_SIZE);
}

} // namespace app
