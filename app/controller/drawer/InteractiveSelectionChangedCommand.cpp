/*
 * Turns a special item's id into a tool choice.
 */
#include "app/controller/drawer/InteractiveSelectionChangedCommand.h"

#include "app/model/ToolsModel.h"
#include "app/model/content/InteractiveModel.h"

namespace app {

void InteractiveSelectionChangedCommand::execute(const std::string& id) {
    const std::optional<InteractiveVo> vo = _interactiveModel.getVo(id);
    if (!vo) {
        return;
    }
    // The item's kind decides how source() is read, so an animated item must return before
    // setTool.
    if (vo->isAnimated()) {
        _toolsModel.activateAnimatedSticker(vo->source());
        return;
    }
    _toolsModel.setTool(vo->source());
}

} // namespace app
