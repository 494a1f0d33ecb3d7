/*
 * Maps one brush-list id to a tool. No colour is passed, unlike the activateBrush call for plain
 * swatches.
 */
#include "app/controller/drawer/CustomBrushSelectionChangedCommand.h"

#include "app/model/ToolsModel.h"
#include "app/model/ids/GfxId.h"
#include "app/model/ids/ToolId.h"

namespace app {

void CustomBrushSelectionChangedCommand::execute(const std::string& id) {
    if (id == GfxId::DRAWER_LOWER_TOOLS_BRUSH_FILL_RAINBOW) {
        _toolsModel.setTool(ToolId::MULTI_COLOUR_BRUSH);
    }
}

} // namespace app
