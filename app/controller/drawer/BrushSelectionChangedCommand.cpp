/*
 * Hands the picked colour to the tools model together with the shared BRUSH_SIZE.
 */
#include "app/controller/drawer/BrushSelectionChangedCommand.h"

#include "app/model/ToolsModel.h"
#include "app/sketchwell/tools/BrushTuning.h"

namespace app {

void BrushSelectionChangedCommand::execute(uint32_t colour) {
    _toolsModel.activateBrush(colour, BRUSH_SIZE);
}

} // namespace app
