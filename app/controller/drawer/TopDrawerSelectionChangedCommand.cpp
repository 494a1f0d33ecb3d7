/*
 * Maps a tab of the top drawer to a tool. Brush, bucket and eraser are set directly, while the
 * sticker and special-item tabs bring back the models' current selection by running the same
 * commands a fresh pick would. An id that matches no branch changes nothing.
 */
#include "app/controller/drawer/TopDrawerSelectionChangedCommand.h"

#include "app/controller/drawer/InteractiveSelectionChangedCommand.h"
#include "app/controller/drawer/StickerSelectionChangedCommand.h"
#include "app/model/ToolsModel.h"
#include "app/model/content/InteractiveModel.h"
#include "app/model/content/StickerModel.h"
#include "app/model/ids/ToolId.h"
#include "app/model/ids/TopDrawerItemId.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/native/Stage.h"

#include <algorithm>

namespace app {

void TopDrawerSelectionChangedCommand::execute(const std::string& id) {
    if (id == TopDrawerItemId::BRUSH) {
        // Returns to the kind of brush used last, so a rainbow brush survives a visit to another
        // tool.
        _toolsModel.setTool(_toolsModel.wasPrevBrushMulti() ? ToolId::MULTI_COLOUR_BRUSH
                                                            : ToolId::BRUSH);
    } else if (id == TopDrawerItemId::BUCKET) {
        _toolsModel.setTool(ToolId::BUCKET);
    } else if (id == TopDrawerItemId::STICKERS_MOSSA || id == TopDrawerItemId::STICKERS_TIBBET) {
        selectStickers();
    } else if (id == TopDrawerItemId::INTERACTIVE_MOSSA ||
               id == TopDrawerItemId::INTERACTIVE_TIBBET) {
        selectInteractive();
    } else if (id == TopDrawerItemId::ERASER) {
        _toolsModel.setTool(ToolId::ERASER);
    }
}

// Prefers the selected image sticker and falls back on the selected special item only if it is
// animated. With no sticker id and an interactive id found in animatedIds, the interactive command
// runs; with an id that is not in that list, the current tool stays.
void TopDrawerSelectionChangedCommand::selectStickers() {
    // Copies: the commands run here may change the selections.
    const std::string stickerId = _stickerModel.selectedId();
    if (!stickerId.empty()) {
        _directCommandMap.execute<StickerSelectionChangedCommand>(stickerId);
        return;
    }
    const std::string interactiveId = _interactiveModel.selectedId();
    const std::vector<std::string>& animated = _interactiveModel.animatedIds();
    if (!interactiveId.empty() &&
        std::find(animated.begin(), animated.end(), interactiveId) != animated.end()) {
        _directCommandMap.execute<InteractiveSelectionChangedCommand>(interactiveId);
    }
}

// Takes the selected item whether animated or not, and leaves the tool alone when none is
// selected.
void TopDrawerSelectionChangedCommand::selectInteractive() {
    const std::string interactiveId = _interactiveModel.selectedId();
    if (!interactiveId.empty()) {
        _directCommandMap.execute<InteractiveSelectionChangedCommand>(interactiveId);
    }
}

} // namespace app
