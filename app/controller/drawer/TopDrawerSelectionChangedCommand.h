#pragma once
// Runs on TopDrawerSelectionChanged, a tab of the top drawer: turns its category into a tool
// change. The brush tab brings back the brush chosen last (plain or rainbow); the sticker tabs
// re-run the selection of the sticker, or failing that of the animated sticker, chosen before,
// and the special-item tabs that of the special item, through the direct command map; the art
// and done tabs change nothing.

#include "platform/inject/Dependencies.h"

#include <string>

namespace inject {
class DirectCommandMap;
}

namespace app {

class InteractiveModel;
class StickerModel;
class ToolsModel;

class TopDrawerSelectionChangedCommand {
public:
    using Dependencies =
        inject::Deps<ToolsModel, StickerModel, InteractiveModel, inject::DirectCommandMap>;

    TopDrawerSelectionChangedCommand(ToolsModel& toolsModel, StickerModel& stickerModel,
                                     InteractiveModel& interactiveModel,
                                     inject::DirectCommandMap& directCommandMap)
        : _toolsModel(toolsModel), _stickerModel(stickerModel), _interactiveModel(interactiveModel),
          _directCommandMap(directCommandMap) {}

    void execute(const std::string& id);

private:
    void selectStickers();
    void selectInteractive();

    ToolsModel& _toolsModel;
    StickerModel& _stickerModel;
    InteractiveModel& _interactiveModel;
    inject::DirectCommandMap& _directCommandMap;
};

} // namespace app
